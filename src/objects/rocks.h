#pragma once

#include "objects/prop.h"

// Rocks. Each is called after its picture, and does nothing but stand in the way.
namespace pelko {

/// An overhanging face that forms a cave.
Prop salienteMon(Vec2 at);

/// A ceiling that hangs from above the stage.
Prop montanaUpYeti(Vec2 at);

/// The same ceiling, hanging back in the haze where nothing hits it.
Prop montanaUpYetiFar(Vec2 at);

/// The ledge under the catapult, where there is no ground.
Prop saliente2(Vec2 at);

/// The far side of a canyon.
Prop rocaDer(Vec2 at);

/// The slope that the sleigh runs down.
Prop montana(Vec2 at);

/// The roof over that slope.
Prop montanaUp(Vec2 at);

/// A hollow rock on the ground.
Prop rocasMaze(Vec2 at);

/// A spire.
Prop peak(Vec2 at);

/// An overhang with a niche in its underside.
Prop montanaArriba(Vec2 at);

/// A hollow mountain with room for a rope.
Prop montanaHueca2(Vec2 at);

/// A deep overhang in the world's top right corner.
Prop arribaMontana(Vec2 at);

/// A ledge above and behind the catapult.
Prop plataforma(Vec2 at);

/// A ceiling with room for a rope.
Prop penduloRoca(Vec2 at);

/// A shelf in the world's top right corner.
Prop rocaPlataforma(Vec2 at);

/// A small hill.
Prop smallMontana(Vec2 at);

/// A hanging mass like a dragon's head, whose mouth is the way in.
Prop topMountain(Vec2 at);

/// A mountain at the world's right end.
Prop montana4(Vec2 at);

/// A tall pillar.
Prop plataforma2(Vec2 at);

/// A hollow rock in the world's top left corner.
Prop arribaMontana3(Vec2 at);

/// One of the four parts of the maze: 1 is the mountain, and 2 to 4 are the rocks inside it.
Prop montanaHueca(int part, Vec2 at);

}  // namespace pelko
