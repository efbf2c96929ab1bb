/*
 * Lets the user type one line: a touch on the box takes the key focus, key events then change the
 * text, and each frame blinks the caret or ends the editing once the focus has gone or the field
 * is hidden. Every way out runs through endEditing, whose flag lets just the first call of a
 * session report. The text is kept whole in text_, while line_ holds only the ending that fits.
 */
#include "platform/input/text_field.h"

#include <algorithm>
#include <utility>

#include "platform/display/text_layout.h"
#include "platform/input/dialog_colors.h"
#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Phase = TextFieldEvent::Phase;

constexpr float kPadding = 8;
constexpr float kCaretWidth = 1.5;
constexpr auto kBlinkTime = 500ms;

}  // namespace

TextField::TextField(Scope& scope, const Rect& area, Listener listener)
    : listener_(std::move(listener)) {
  Runtime& runtime = scope.runtime();
  const auto [width, height] = area.size();
  const float fontSize = std::clamp(height / 2, 1.0F, 20.0F);
  moveTo({area.left, area.top});

  box_ = add<Rectangle>(Rect{0, 0, width, height}, dialog::kPaper);
  box_->cornerRadius = 6;
  box_->stroke = dialog::kEdge;
  box_->strokeWidth = 1.5;
  line_ =
      add<Text>(runtime.fonts, "", TextStyle{std::string(kSystemFontBold), fontSize, dialog::kInk},
                Vec2{kPadding, height / 2});
  line_->anchor = kCentreLeft;
  caret_ = add<Rectangle>(Rect{0, 0, kCaretWidth, fontSize * 1.2F}, dialog::kAccent);
  caret_->moveTo(line_->position());
  caret_->isVisible = false;

  // Handled even while editing, since a touch passed on to `unhandled` would end the editing that
  // it has just begun.
  scope.onTouch(box_, [this, &runtime](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) beginEditing(runtime);
    return true;
  });
  tie(scope.on(runtime.touches.unhandled, [this, &runtime](const TouchEvent& event) {
    if (event.phase == TouchPhase::began) endEditing(runtime, Phase::ended);
  }));
  tie(scope.on(runtime.keyEvent, std::bind_front(&TextField::onKey, this, std::ref(runtime))));
  tie(scope.on(runtime.enterFrame, [this, &runtime] { onFrame(runtime); }));
}

void TextField::setText(std::string text) {
  text_ = std::move(text);
  const float room = box_->size().width - 2 * kPadding;
  // From the end backwards, so that the work is bounded by the box and not by the text.
  std::size_t start = text_.size();
  // line_ serves as the measure: longer and longer endings are laid out in it until one is too
  // wide. It is then left with one character too many, or with the old text if the new one is
  // empty, so it is set again below.
  while (start > 0) {
    const std::size_t earlier = previousCharacter(text_, start);
    line_->text = text_.substr(earlier);
    if (line_->size().width > room) break;
    start = earlier;
  }
  line_->text = text_.substr(start);
  caret_->x = kPadding + line_->size().width + kCaretWidth;
}

void TextField::beginEditing(Runtime& runtime) {
  runtime.keyFocus = box_;
  if (std::exchange(isEditing_, true)) return;
  box_->stroke = dialog::kAccent;
  lastInput_ = runtime.clock.now();
  report(Phase::began);
}

void TextField::endEditing(Runtime& runtime, Phase phase) {
  if (!std::exchange(isEditing_, false)) return;
  // Another field may have taken the keys already, and clearing them here would rob it.
  if (runtime.keyFocus == box_) runtime.keyFocus = {};
  box_->stroke = dialog::kEdge;
  caret_->isVisible = false;
  report(phase);
}

void TextField::onKey(Runtime& runtime, const KeyEvent& event) {
  if (runtime.keyFocus != box_) return;
  switch (event.key) {
    case KeyEvent::Key::enter:
      return endEditing(runtime, Phase::submitted);
    case KeyEvent::Key::escape:
      return endEditing(runtime, Phase::ended);
    case KeyEvent::Key::backspace:
      if (text_.empty()) return;
      setText(text_.substr(0, previousCharacter(text_, text_.size())));
      break;
    case KeyEvent::Key::text:
      setText(text_ + event.text);
      break;
  }
  lastInput_ = runtime.clock.now();
  report(Phase::editing);
}

void TextField::onFrame(Runtime& runtime) {
  if (runtime.keyFocus != box_ || !isShown()) return endEditing(runtime, Phase::ended);
  // The division gives whole blinks: 0 for the first 500 ms after a key, so the caret shows, then
  // 1, so it hides.
  caret_->isVisible = (runtime.clock.now() - lastInput_) / kBlinkTime % 2 == 0;
}

void TextField::report(Phase phase) const {
  // Called through a copy, because a listener that removes the field destroys listener_ while it
  // still runs.
  if (const Listener listener = listener_) listener({phase, text_});
}

}  // namespace platform
