#include "engine/collectibles.h"

#include <utility>

#include <fmt/core.h>

namespace pelko {
namespace {

constexpr int kBallPoints = 5000;
constexpr int kPiecePoints = 20000;
constexpr std::string_view kBallSound = "ball.wav";
constexpr std::string_view kPieceSound = "pieza.wav";
constexpr std::string_view kGlowPicture = "brillo.png";

}  // namespace

Collectibles::Collectibles(Workshop& shop, Hud& hud, Callback onPieceTaken)
    : shop_(shop), hud_(hud), onPieceTaken_(std::move(onPieceTaken)) {
  shop.audio.load(kBallSound);
  shop.audio.load(kPieceSound);
  buildBalls();
  buildPiece();
}

void Collectibles::buildBalls() {
  const LevelDefinition& level = shop_.definition;
  for (int i = 0; i < kCoinCount; ++i) {
    const auto coin = shop_.layers.looseGroup->add<Image>("ball.png", Size{15, 15}, level.coins[i]);
    coin->myName = level.numbersItsCoins ? fmt::format("ball{}", i) : kCoinName;
    makeCollectible(coin, kHeroName, &Collectibles::collectBall);
  }
}

void Collectibles::buildPiece() {
  const PieceDefinition& piece = shop_.definition.piece;
  const Ref<Group>& group = shop_.layers.groupAt(piece.depth, shop_.layers.looseGroup);
  // Under the rock that holds it, its light falls on the far wall of the hollow.
  glow_ = group->add<Image>(kGlowPicture, Size{116, 116}, piece.at);
  const auto pieza = group->add<Image>(piece.image, Size{30, 30}, piece.at);
  pieza->myName = kPieceName;
  makeCollectible(pieza, piece.collector, &Collectibles::collectPiece);
  if (piece.motion) {
    shop_.mover.shuttle(glow_, *piece.motion);
    shop_.mover.shuttle(pieza, *piece.motion);
  }
}

void Collectibles::makeCollectible(const Ref<Image>& item, std::string_view collector,
                                   Collect collect) {
  const Placed placed = {item, shop_.physics.addBody(item, BodyType::fixed, {kSensor})};
  shop_.afterTouch(placed.body, collector, [=, this] {
    if (!isOpen_ || !placed.body.isActive()) return;
    placed.switchOff();
    (this->*collect)(*item);
  });
}

void Collectibles::collectBall(const Node& coin) {
  shop_.audio.play(kBallSound);
  --ballsLeft_;
  award(kBallPoints, {481 - coin.x / 2, coin.y});
}

void Collectibles::collectPiece(const Node& piece) {
  glow_->alpha = 0;
  shop_.audio.play(kPieceSound);
  --piecesLeft_;
  award(kPiecePoints, {piece.x / 2, piece.y});
  onPieceTaken_();
}

void Collectibles::award(int points, Vec2 popUpPosition) {
  hud_.setScore(hud_.score() + points);
  const Ref<Text> popUp = shop_.addText(shop_.layers.popUpGroup, "+" + formatThousands(points), 35,
                                        {177, 83, 69}, popUpPosition);
  shop_.scope.after(500ms, [popUp] { popUp->remove(); });
}

}  // namespace pelko
