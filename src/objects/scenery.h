#pragma once

#include "objects/prop.h"

// Buildings, trees and woodwork. Each is called after its picture, and does nothing but stand in
// the way.
namespace pelko {

/// A log cabin.
Prop casaNivel1(Vec2 at);

/// Pelko's house.
Prop casaPelko(Vec2 at);

/// A shop in the distance, which nothing can hit.
Prop casaPlumshop(Vec2 at);

/// A stadium in the distance, which nothing can hit.
Prop estadio(Vec2 at);

/// A warning sign.
Prop beware(Vec2 at);

/// A rubbish bin.
Prop trash(Vec2 at);

/// A pair of tall trees.
Prop bigTrees(Vec2 at);

/// A pile of logs.
Prop troncosPie(Vec2 at);

/// A large U of logs.
Prop troncosU(Vec2 at);

/// A V of logs.
Prop troncosV(Vec2 at);

/// A small U of logs that cradles what falls into it.
Prop troncosUPeq(Vec2 at);

/// A stubby log.
Prop troncosU2(Vec2 at);

/// A stump.
Prop troncosIv(Vec2 at);

/// A long log.
Prop trnSoloHor(Vec2 at);

/// A standing log.
Prop palo(Vec2 at);

/// A short stick.
Prop palito(Vec2 at);

/// Another short stick.
Prop palito1(Vec2 at);

/// A bracket.
Prop esquadra(Vec2 at);

/// A ladder with room to stand on top.
Prop escalera(Vec2 at);

/// A parked sleigh.
Prop trineo(Vec2 at);

/// A cross of blades.
Prop aspas(Vec2 at);

/// A wooden wheel.
Prop rueda(Vec2 at);

/// A glove.
Prop guante(Vec2 at);

/// The big tree that closes the world's left edge.
Prop arbol();

}  // namespace pelko
