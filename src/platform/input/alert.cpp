/*
 * Builds a modal dialog on a stage group of its own: a veil that swallows touches, then a panel
 * whose height grows as paragraphs and buttons are added. AlertBuilder must be finished last,
 * since only then is the height known for the paper, the scale and the position. Removing the
 * group closes the dialog and ends the key and frame listeners tied to it.
 */
#include "platform/input/alert.h"

#include <algorithm>

#include "platform/display/shapes.h"
#include "platform/display/text_layout.h"
#include "platform/input/dialog_colors.h"
#include "platform/input/press.h"
#include "platform/runtime.h"
#include "platform/scope.h"

namespace platform {
namespace {

constexpr Color kVeil = {0, 0, 0, 120};
constexpr float kWidth = 270;
constexpr float kMargin = 16;
constexpr float kGap = 8;
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kButtonHeight = 32;
constexpr float kLineSpacing = 1.35F;

TextStyle styleOf(float size, Color color) {
  return {std::string(kSystemFontBold), size, color};
}

/// Lays the dialog out from the top down, in a group whose origin is the middle of its top edge.
class AlertBuilder {
 public:
  // The members are initialized in the order they are declared, so panel_ has to stay above
  // content_, which is made inside it.
  AlertBuilder(Scope& scope, const Ref<Group>& alert)
      : scope_(scope), alert_(alert), panel_(alert->add<Group>()), content_(panel_->add<Group>()) {}

  void addParagraph(const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    const Fonts& fonts = scope_.runtime().fonts;
    const float lineHeight = style.size * kLineSpacing;
    for (const std::string& line : wrapText(fonts, text, style, kInnerWidth)) {
      // Text is anchored at its centre, so each line is placed half a line below the height used
      // so far.
      content_->add<Text>(fonts, line, style, Vec2{0, height_ + lineHeight / 2});
      height_ += lineHeight;
    }
    height_ += kGap;
  }

  void addButtons(const std::vector<Alert::Choice>& choices) {
    // The height exceeds the margin only if a paragraph was added; a dialog of buttons alone gets
    // no extra gap.
    if (height_ > kMargin) height_ += kGap / 2;
    float left = -kInnerWidth / 2;
    for (const Alert::Choice& choice : choices) {
      // One gap is added before dividing because n buttons have n - 1 gaps between them. Two
      // buttons get (238 + 8) / 2 - 8 = 115 each, and 115 + 8 + 115 fills the 238.
      const float width = (kInnerWidth + kGap) / static_cast<float>(choices.size()) - kGap;
      addButton(choice, {left, height_, left + width, height_ + kButtonHeight});
      left += width + kGap;
    }
    height_ += kButtonHeight;
  }

  /// Puts the paper under it all, and the panel in the middle of the stage.
  void finish() {
    height_ += kMargin;
    panel_->add<Rectangle>(Rect{-kWidth / 2, 0, kWidth / 2, height_}, dialog::kPaper)
        ->cornerRadius = 14;
    // The paper was added after the content and would cover it, so the content goes back on top.
    content_->toFront();

    // A long message must not push the buttons off the stage.
    const Rect stage = scope_.runtime().stageBounds();
    // On a stage 320 high, a dialog of 608 is scaled by (320 - 16) / 608 = 0.5; one that fits
    // keeps its size.
    const float scale = std::min(1.0F, (stage.size().height - kMargin) / height_);
    panel_->setScale(scale);
    // The panel's origin is its top edge, so it is raised by half its scaled height.
    panel_->moveTo(stage.centre() - Vec2{0, height_ * scale / 2});
  }

 private:
  void addButton(const Alert::Choice& choice, const Rect& area) {
    const auto face = content_->add<Rectangle>(area, dialog::kAccent);
    face->cornerRadius = 8;
    const auto label = content_->add<Text>(scope_.runtime().fonts, choice.label,
                                           styleOf(13, kWhite), area.centre());
    const float room = area.size().width - 2 * kGap;
    // A label too wide for its button shrinks to the room between the gaps instead of wrapping.
    if (label->size().width > room) label->setScale(room / label->size().width);

    scope_.onTouch(face, [&touches = scope_.runtime().touches, face, alert = alert_,
                          action = choice.action](const TouchEvent& event) {
      const auto press = followPress(touches, face, event);
      if (!press) return false;
      face->fill = *press == Press::held ? dialog::kPressedAccent : dialog::kAccent;
      if (*press == Press::released) {
        // Closing comes before the action, so an action that opens another dialog does not find
        // this one still up.
        alert->remove();
        if (action) action();
      }
      return true;
    });
  }

  Scope& scope_;
  Ref<Group> alert_;
  Ref<Group> panel_;
  Ref<Group> content_;
  float height_ = kMargin;
};

}  // namespace

Ref<Node> showAlert(Scope& scope, const Alert& alert) {
  Runtime& runtime = scope.runtime();
  const Ref<Group> group = scope.addStageGroup();
  // Added before the panel, the veil lies under it and takes the touches that land beside the
  // buttons.
  scope.onTouch(group->add<Rectangle>(runtime.stageBounds(), kVeil),
                [](const TouchEvent&) { return true; });

  AlertBuilder builder(scope, group);
  builder.addParagraph(alert.title, styleOf(16, dialog::kInk));
  builder.addParagraph(alert.message, styleOf(12, dialog::kSoftInk));
  builder.addButtons(alert.choices);
  builder.finish();

  runtime.keyFocus = group;
  group->tie(scope.on(runtime.keyEvent, [&runtime, group](const KeyEvent& event) {
    // With several dialogs open, only the one holding the key focus answers to Escape.
    if (runtime.keyFocus == group && event.key == KeyEvent::Key::escape) group->remove();
  }));
  group->tie(scope.on(runtime.enterFrame, [&runtime, group] {
    group->toFront();
    // A dialog that was opened over this one has closed.
    if (!runtime.keyFocus) runtime.keyFocus = group;
  }));
  return group;
}

}  // namespace platform
