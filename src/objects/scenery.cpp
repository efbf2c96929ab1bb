#include "objects/scenery.h"

namespace pelko {

Prop casaNivel1(Vec2 at) {
  return Prop("casa_nivel1", {150, 180}, at).named("casa");
}

Prop casaPelko(Vec2 at) {
  return Prop("casa_pelko", {120, 168}, at).named("casa");
}

Prop casaPlumshop(Vec2 at) {
  return Prop("casa_plumshop", {120, 60}, at).named("plumshop").withoutBody();
}

Prop estadio(Vec2 at) {
  return Prop("estadio", {170, 130}, at).named("estadio").withoutBody();
}

Prop beware(Vec2 at) {
  return Prop("beware", {50, 75}, at).named("rotulo");
}

Prop trash(Vec2 at) {
  return Prop("trash", {30, 35}, at).named("basura");
}

Prop bigTrees(Vec2 at) {
  return Prop("big_trees", {65, 200}, at).named("casa");
}

Prop troncosPie(Vec2 at) {
  return Prop("troncos_pie", {120, 60}, at).named("rotulo");
}

Prop troncosU(Vec2 at) {
  return Prop("troncos_U", {135, 135}, at).named("cruz");
}

Prop troncosV(Vec2 at) {
  return Prop("troncos_V", {64, 40}, at).named("troncos");
}

Prop troncosUPeq(Vec2 at) {
  return Prop("troncos_U_peq", {60, 40}, at).named("troncos");
}

Prop troncosU2(Vec2 at) {
  return Prop("troncos_U2", {23, 15}, at).named("troncos");
}

Prop troncosIv(Vec2 at) {
  return Prop("troncos_iv", {60, 45}, at).named("tronco");
}

Prop trnSoloHor(Vec2 at) {
  return Prop("trn_solo_hor", {205, 20}, at);
}

Prop palo(Vec2 at) {
  return Prop("palo", {25, 100}, at).named("palo");
}

Prop palito(Vec2 at) {
  return Prop("palito", {10, 40}, at).named("palo");
}

Prop palito1(Vec2 at) {
  return Prop("palito1", {10, 40}, at).named("Palo");
}

Prop esquadra(Vec2 at) {
  return Prop("esquadra", {30, 20}, at).named("escuadra");
}

Prop escalera(Vec2 at) {
  return Prop("escalera", {60, 150}, at).named("escalera");
}

Prop trineo(Vec2 at) {
  return Prop("trineo", {60, 30}, at).named("trineo");
}

Prop aspas(Vec2 at) {
  return Prop("aspas", {120, 120}, at).named("aspas");
}

Prop rueda(Vec2 at) {
  return Prop("rueda_madera", {45, 45}, at).named("rueda");
}

Prop guante(Vec2 at) {
  return Prop("guante_solo", {38, 45}, at).named("guante");
}

Prop arbol() {
  return Prop("big_tree", {60, 380}, {30, 190}).named("arbol").withBody(kPlainBox);
}

}  // namespace pelko
