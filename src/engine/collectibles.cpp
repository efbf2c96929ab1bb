/*
 * Builds the coins and the piece as sensors and pays out when the right body touches them. A
 * contact waits in Contacts until the physics step is over; then the item is switched off, its
 * counter drops, the score rises and a pop-up shows the points for half a second.
 */
#include "engine/collectibles.h"

#include <utility>

#include <fmt/core.h>

#include "app/lettering.h"

namespace pelko {
namespace {

constexpr int kBallPoints = 5000;
constexpr int kPiecePoints = 20000;
constexpr std::string_view kCoinSound = "ball.wav";
constexpr std::string_view kPieceSound = "pieza.wav";
constexpr std::string_view kGlowPicture = "brillo.png";

}  // namespace

Collectibles::Collectibles(Workshop& shop, Play& play, Callback onPieceTaken)
    : shop_(shop), play_(play), onPieceTaken_(std::move(onPieceTaken)) {
  shop.audio.load(kCoinSound);
  shop.audio.load(kPieceSound);
  buildBalls();
  // Under the rock that holds the piece, its light falls on the far wall of the hollow; it lies
  // under all that the level puts beneath the piece, so that it lights them and hides none.
  const PieceDefinition& piece = shop_.definition.piece;
  glow_ = pieceGroup()->add<Image>(kGlowPicture, Size{116, 116}, piece.at);
}

const Ref<Group>& Collectibles::pieceGroup() const {
  return shop_.layers.groupAt(shop_.definition.piece.depth, shop_.layers.looseGroup);
}

void Collectibles::buildBalls() {
  const LevelDefinition& level = shop_.definition;
  for (int i = 0; i < kCoinCount; ++i) {
    const auto coin = shop_.layers.looseGroup->add<Image>("ball.png", Size{15, 15}, level.coins[i]);
    // ShotRules goes by these names, and its default ignores only kCoinName. A level that numbers
    // its coins has to list the numbered names itself, or touching one counts as an ordinary hit.
    coin->myName = level.numbersItsCoins ? fmt::format("ball{}", i) : kCoinName;
    makeCollectible(coin, kHeroName, &Collectibles::collectBall);
  }
}

void Collectibles::buildPiece() {
  const PieceDefinition& piece = shop_.definition.piece;
  const auto pieza = pieceGroup()->add<Image>(piece.image, Size{30, 30}, piece.at);
  pieza->myName = kPieceName;
  makeCollectible(pieza, piece.collector, &Collectibles::collectPiece);
  if (piece.motion) {
    // The light and the piece get the same motion in the same call, so that they travel together.
    shop_.mover.shuttle(glow_, *piece.motion);
    shop_.mover.shuttle(pieza, *piece.motion);
  }
}

void Collectibles::makeCollectible(const Ref<Image>& item, std::string_view collector,
                                   Collect collect) {
  const Placed placed = {item, shop_.physics.addBody(item, BodyType::fixed, {kSensor})};
  play_.contacts.afterContact(placed.body, collector, [=, this] {
    // Once the level is over, a contact of its last step counts no more.
    if (play_.end.resultsShown() || !placed.body.isActive()) return;
    // Switching off comes first: if two contacts of one step are waiting, the second finds the
    // body inactive and pays nothing.
    placed.switchOff();
    (this->*collect)(*item);
  });
}

void Collectibles::collectBall(const Node& coin) {
  shop_.audio.play(kCoinSound);
  --ballsLeft_;
  award(kBallPoints, {481 - coin.x / 2, coin.y});
}

void Collectibles::collectPiece(const Node& piece) {
  glow_->alpha = 0;
  shop_.audio.play(kPieceSound);
  --piecesLeft_;
  // The pop-up lies on the stage, which is half as wide as the world: a piece at x 800 shows its
  // points at 400.
  award(kPiecePoints, {piece.x / 2, piece.y});
  // Called last, so that the listener already finds the piece taken and its points in the score.
  onPieceTaken_();
}

void Collectibles::award(int points, Vec2 popUpPosition) {
  play_.score.setScore(play_.score.score() + points);
  const Ref<Text> popUp = shop_.addText(shop_.layers.popUpGroup, "+" + formatThousands(points), 35,
                                        {177, 83, 69}, popUpPosition);
  shop_.scope.after(500ms, [popUp] { popUp->remove(); });
}

}  // namespace pelko
