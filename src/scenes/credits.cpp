/*
 * Draws the credits from a table of rows over a background picture, and starts their music if the
 * stored setting is on. Nothing moves: the scene then just waits for a touch that nothing else has
 * handled.
 */
#include "scenes/credits.h"

#include <array>

#include "app/build_settings.h"
#include "app/lettering.h"
#include "app/music.h"
#include "app/stores.h"

namespace pelko {
namespace {

constexpr Color kGold = {225, 192, 123};
constexpr Color kCream = {239, 225, 186};

// The text is a view, so it must outlive the table, as a literal does. A row that gives only a
// place and a text, such as the one at 115, is white at size 30.
struct Row {
  float y;
  std::string_view text;
  Color color = platform::kWhite;
  float size = 30;
};

constexpr std::array kRows = {
    Row{5, "Developed by", kGold},
    Row{20, "Brisk Otter Games S.A.", kCream},
    Row{40, settings::kMakerSite, platform::kWhite, 25},
    Row{60, "Based on TV Show 'Pelko Murra' from Lantern Toons", kGold},
    Row{80, settings::kStudioSite, platform::kWhite, 25},
    Row{100, "Music", kGold},
    Row{115, "Harbor Audio Works"},
    Row{140, "SFX", kGold},
    Row{155, "Echo Vault"},
    Row{175, "Testers", kGold},
    Row{190, settings::kTesters},
    Row{205, settings::kMoreTesters},
    Row{220, settings::kThanks},
};

}  // namespace

Credits::Credits(Game& game) : GameScene(game) {
  addScreenPicture(view(), "bkgcredits.png");
  for (const Row& row : kRows) {
    drawShadowedText(view(), runtime().fonts, row.y, row.text, row.color, row.size);
  }
  if (isOn(game.opciones, kMusicKey)) startMusic(runtime().audio, "creditsmusic.mp3", kFullVolume);
  // The event is not looked at, so whichever kind of touch arrives first ends the scene.
  scope().on(runtime().touches.unhandled,
             [this](const TouchEvent&) { changeScene("loadmainmenu"); });
}

}  // namespace pelko
