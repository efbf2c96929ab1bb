/*
 * Turns the records for dialogs and text fields into platform objects, with a plain rectangle in
 * place of the field in the simulator.
 */
#include "helperlib/library.h"
#include "helperlib/making.h"

namespace helper {
namespace {

constexpr float kStandInCornerRadius = 10;

}  // namespace

Ref<Node> Library::newAlert(const AlertParams& params) {
  // The first button is there in every case. `hasButton2Action` counts only if `button2` has a
  // text.
  platform::Alert alert = {params.title, params.body, {{params.button1, params.hasButton1Action}}};
  if (params.button2) alert.choices.push_back({*params.button2, params.hasButton2Action});
  return showAlert(scope_, alert);
}

Ref<Node> Library::newTextField(const TextFieldParams& params) {
  const platform::Rect area = areaOf(params);
  if (!runtime_.device.isSimulator) {
    return makeIn<Grouped<platform::TextField>>(params.group, runtime_, scope_, area,
                                                params.listener);
  }
  const auto standIn =
      makeIn<Grouped<platform::Rectangle>>(params.group, runtime_, area, platform::kWhite);
  standIn->cornerRadius = kStandInCornerRadius;
  // With this anchor the record's `left` and `top` serve as the position unchanged. The listener
  // is not used on this path.
  standIn->anchor = platform::kTopLeft;
  standIn->moveTo({params.left, params.top});
  return standIn;
}

}  // namespace helper
