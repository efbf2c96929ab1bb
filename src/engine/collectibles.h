#pragma once

#include "engine/hud.h"
#include "engine/workshop.h"

namespace pelko {

/// The ten coins and the piece, and the points that they give.
class Collectibles {
 public:
  Collectibles(Workshop& shop, Hud& hud, Callback onPieceTaken);

  int coinsCollected() const { return kCoinCount - ballsLeft_; }
  bool isPieceTaken() const { return piecesLeft_ < 1; }

  /// Once the level is over, a contact of its last step counts no more.
  void close() { isOpen_ = false; }

 private:
  using Collect = void (Collectibles::*)(const Node&);

  void buildBalls();
  void buildPiece();
  void makeCollectible(const Ref<Image>& item, std::string_view collector, Collect collect);

  void collectBall(const Node& coin);
  void collectPiece(const Node& piece);
  void award(int points, Vec2 popUpPosition);

  Workshop& shop_;
  Hud& hud_;
  Callback onPieceTaken_;

  /// The piece's light, which goes with it.
  Ref<Image> glow_;
  int ballsLeft_ = kCoinCount;
  int piecesLeft_ = 1;
  bool isOpen_ = true;
};

}  // namespace pelko
