#pragma once

#include <chrono>

#include "platform/audio/audio.h"
#include "platform/display/clip.h"
#include "platform/display/group.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/button.h"
#include "platform/scope.h"

// The platform's everyday words, which the game uses without their namespace.
namespace pelko {

using namespace std::chrono_literals;

using platform::Body;
using platform::BodyType;
using platform::Button;
using platform::Callback;
using platform::Clip;
using platform::Collision;
using platform::Color;
using platform::ContactPhase;
using platform::Duration;
using platform::Group;
using platform::Handle;
using platform::Image;
using platform::Node;
using platform::Rect;
using platform::Ref;
using platform::Scope;
using platform::Size;
using platform::Sound;
using platform::Text;
using platform::TouchEvent;
using platform::TouchPhase;
using platform::Vec2;

}  // namespace pelko
