#pragma once

#include "engine/play.h"
#include "engine/workshop.h"

namespace pelko {

/// The ten coins and the piece, and the points that they give. The coins' bodies are named
/// "balls", which is why some names here speak of balls.
class Collectibles {
 public:
  /// Makes the coins and the piece's light. The piece waits for `buildPiece`, so that a level can
  /// put things under it.
  Collectibles(Workshop& shop, Play& play, Callback onPieceTaken);

  void buildPiece();

  int coinsCollected() const { return kCoinCount - ballsLeft_; }
  bool isPieceTaken() const { return piecesLeft_ < 1; }

 private:
  using Collect = void (Collectibles::*)(const Node&);

  const Ref<Group>& pieceGroup() const;
  void buildBalls();
  void makeCollectible(const Ref<Image>& item, std::string_view collector, Collect collect);

  void collectBall(const Node& coin);
  void collectPiece(const Node& piece);
  void award(int points, Vec2 popUpPosition);

  Workshop& shop_;
  Play& play_;
  Callback onPieceTaken_;

  /// The piece's light, which goes with it.
  Ref<Image> glow_;
  int ballsLeft_ = kCoinCount;
  int piecesLeft_ = 1;
};

}  // namespace pelko
