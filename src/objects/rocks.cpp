/*
 * Builds the rock props, pairing each picture with a fixed size and a name and placing it at the
 * point the caller gives. Rocks whose hollow has a far wall go through one helper, which attaches
 * a callback that adds the wall once the face has been placed in a level. The functions share no
 * state, so each call builds its prop anew.
 */
#include "objects/rocks.h"

#include <array>
#include <string>

namespace pelko {
namespace {

/// A rock that holds the piece in its hollow. The far wall of the hollow is a picture of its own,
/// `<picture>_hollow.png`, drawn behind the piece, so that once the piece and its light are gone
/// the hollow shows rock in shade, not the sky.
Prop hollowRock(std::string_view picture, Size size, Vec2 at) {
  // The callback owns the finished file name, such as "montana_hollow.png", so it does not depend
  // on the view passed in here.
  return Prop(picture, size, at)
      .with([wall = std::string(picture) + "_hollow.png", size](LevelContext& level,
                                                                const Placed& face) {
        const auto back = level.shop.layers.backdropGroup->add<Image>(wall, size);
        // Position and rotation are read once, when the face is placed, so the wall lines up with
        // it there and does not follow later changes.
        back->moveTo(face.node->position());
        back->rotation = face.node->rotation;
      });
}

}  // namespace

Prop salienteMon(Vec2 at) {
  // The name is set apart from the picture, and several rocks share "montana", so it does not
  // single out one picture.
  return hollowRock("saliente_mon", {159, 250}, at).named("montana");
}

Prop montanaUpYeti(Vec2 at) {
  return Prop("montana_up_yeti", {350, 80}, at).named("montana");
}

Prop montanaUpYetiFar(Vec2 at) {
  return Prop("montana_up_yeti_far", {350, 80}, at).named("montana").withoutBody();
}

Prop saliente2(Vec2 at) {
  return Prop("saliente2", {290, 120}, at).named("roca");
}

Prop rocaDer(Vec2 at) {
  return Prop("roca_der", {275, 150}, at).named("roca");
}

Prop montana(Vec2 at) {
  return hollowRock("montana", {450, 150}, at).named("montana");
}

Prop montanaUp(Vec2 at) {
  return Prop("montana_up", {450, 150}, at).named("montanaup");
}

Prop rocasMaze(Vec2 at) {
  return hollowRock("rocas_maze", {300, 200}, at).named("cruz");
}

Prop peak(Vec2 at) {
  return Prop("peak", {150, 200}, at).named("peak");
}

Prop montanaArriba(Vec2 at) {
  return hollowRock("montana_arriba", {350, 150}, at).named("montana");
}

Prop montanaHueca2(Vec2 at) {
  return Prop("montanahueca2", {300, 220}, at).named("montana");
}

Prop arribaMontana(Vec2 at) {
  return hollowRock("arriba_montana", {350, 200}, at).named("montana");
}

Prop plataforma(Vec2 at) {
  return Prop("plataforma", {175, 90}, at).named("plataforma");
}

Prop penduloRoca(Vec2 at) {
  return Prop("pendulo_roca", {400, 100}, at).named("montana");
}

Prop rocaPlataforma(Vec2 at) {
  return hollowRock("roca_plataforma", {220, 125}, at).named("plataforma");
}

Prop smallMontana(Vec2 at) {
  return Prop("small_montana", {120, 95}, at).named("montana");
}

Prop topMountain(Vec2 at) {
  return hollowRock("top_mountain", {350, 150}, at).named("montana");
}

Prop montana4(Vec2 at) {
  return Prop("montana4", {300, 220}, at).named("montana");
}

Prop plataforma2(Vec2 at) {
  return Prop("plataforma2", {47, 250}, at).named("plataforma");
}

Prop arribaMontana3(Vec2 at) {
  return hollowRock("arriba_montana3", {220, 125}, at).named("plataforma");
}

Prop montanaHueca(int part, Vec2 at) {
  // All four parts are built on each call, and the three that were not asked for are thrown away.
  const std::array parts = {
      hollowRock("montana_hueca01", {400, 290}, at),
      Prop("montana_hueca02", {160, 105}, at),
      Prop("montana_hueca03", {140, 50}, at),
      Prop("montana_hueca04", {50, 135}, at),
  };
  // Parts count from 1 and the array from 0, so part 4 reads index 3. Part 0 or 5 makes `at` throw
  // std::out_of_range.
  return parts.at(part - 1).named("montana");
}

}  // namespace pelko
