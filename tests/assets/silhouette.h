#pragma once

#include <string>
#include <vector>

#include "platform/physics/fixture.h"
#include "support/png_file.h"

namespace assets {

/// Says how a body strays from the solid part of its picture; empty if it follows it.
///
/// The picture has two pixels to the point, and is solid where it is all but opaque. The ink stroke
/// may stand out, and so may small ornaments, but the hero must never bounce off thin air.
std::string describeStraying(const std::vector<platform::Fixture>& body,
                             const support::PngFile& picture);

}  // namespace assets
