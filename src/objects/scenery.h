#pragma once

#include <string_view>

#include "objects/prop.h"

// Everything that does nothing but stand in the way. Each is called after its picture and shown at
// that picture's size: `casaNivel1({850, 225})`.
namespace pelko {

struct Scenery {
  enum class Body { outline, none, plainBox };

  std::string_view picture;
  Size size;
  std::string_view myName;
  Body body = Body::outline;
  /// A rock that holds the piece in a hollow has the hollow's far wall as a picture of its own,
  /// `<picture>_hollow.png`, drawn behind the piece, so that once the piece and its light are gone
  /// the hollow shows rock in shade, not the sky.
  bool hasHollow = false;

  Prop operator()(Vec2 at) const;
};

// Buildings, trees and woodwork.
/// A log cabin.
inline constexpr Scenery casaNivel1 = {"casa_nivel1", {150, 180}, "casa"};
/// Pelko's house.
inline constexpr Scenery casaPelko = {"casa_pelko", {120, 168}, "casa"};
/// A shop in the distance, which nothing can hit.
inline constexpr Scenery casaPlumshop = {
    "casa_plumshop", {120, 60}, "plumshop", Scenery::Body::none};
/// A stadium in the distance, which nothing can hit.
inline constexpr Scenery estadio = {"estadio", {170, 130}, "estadio", Scenery::Body::none};
/// A warning sign.
inline constexpr Scenery beware = {"beware", {50, 75}, "rotulo"};
/// A rubbish bin.
inline constexpr Scenery trash = {"trash", {30, 35}, "basura"};
/// A pair of tall trees.
inline constexpr Scenery bigTrees = {"big_trees", {65, 200}, "casa"};
/// A pile of logs.
inline constexpr Scenery troncosPie = {"troncos_pie", {120, 60}, "rotulo"};
/// A large U of logs.
inline constexpr Scenery troncosU = {"troncos_U", {135, 135}, "cruz"};
/// A V of logs.
inline constexpr Scenery troncosV = {"troncos_V", {64, 40}, "troncos"};
/// A small U of logs that cradles what falls into it.
inline constexpr Scenery troncosUPeq = {"troncos_U_peq", {60, 40}, "troncos"};
/// A stubby log.
inline constexpr Scenery troncosU2 = {"troncos_U2", {23, 15}, "troncos"};
/// A stump.
inline constexpr Scenery troncosIv = {"troncos_iv", {60, 45}, "tronco"};
/// A long log.
inline constexpr Scenery trnSoloHor = {"trn_solo_hor", {205, 20}, ""};
/// A standing log.
inline constexpr Scenery palo = {"palo", {25, 100}, "palo"};
/// A short stick.
inline constexpr Scenery palito = {"palito", {10, 40}, "palo"};
/// Another short stick.
inline constexpr Scenery palito1 = {"palito1", {10, 40}, "Palo"};
/// A bracket.
inline constexpr Scenery esquadra = {"esquadra", {30, 20}, "escuadra"};
/// A ladder with room to stand on top.
inline constexpr Scenery escalera = {"escalera", {60, 150}, "escalera"};
/// A parked sleigh.
inline constexpr Scenery trineo = {"trineo", {60, 30}, "trineo"};
/// A cross of blades.
inline constexpr Scenery aspas = {"aspas", {120, 120}, "aspas"};
/// A wooden wheel.
inline constexpr Scenery rueda = {"rueda_madera", {45, 45}, "rueda"};
/// A glove.
inline constexpr Scenery guante = {"guante_solo", {38, 45}, "guante"};
/// The big tree that closes the world's left edge.
inline constexpr Scenery bigTree = {"big_tree", {60, 380}, "arbol", Scenery::Body::plainBox};

// Rocks.
/// An overhanging face that forms a cave.
inline constexpr Scenery salienteMon = {
    "saliente_mon", {159, 250}, "montana", Scenery::Body::outline, true};
/// A ceiling that hangs from above the stage.
inline constexpr Scenery montanaUpYeti = {"montana_up_yeti", {350, 80}, "montana"};
/// The same ceiling, hanging back in the haze where nothing hits it.
inline constexpr Scenery montanaUpYetiFar = {
    "montana_up_yeti_far", {350, 80}, "montana", Scenery::Body::none};
/// The ledge under the catapult, where there is no ground.
inline constexpr Scenery saliente2 = {"saliente2", {290, 120}, "roca"};
/// The far side of a canyon.
inline constexpr Scenery rocaDer = {"roca_der", {275, 150}, "roca"};
/// The slope that the sleigh runs down.
inline constexpr Scenery montana = {"montana", {450, 150}, "montana", Scenery::Body::outline, true};
/// The roof over that slope.
inline constexpr Scenery montanaUp = {"montana_up", {450, 150}, "montanaup"};
/// A hollow rock on the ground.
inline constexpr Scenery rocasMaze = {
    "rocas_maze", {300, 200}, "cruz", Scenery::Body::outline, true};
/// A spire.
inline constexpr Scenery peak = {"peak", {150, 200}, "peak"};
/// An overhang with a niche in its underside.
inline constexpr Scenery montanaArriba = {
    "montana_arriba", {350, 150}, "montana", Scenery::Body::outline, true};
/// A hollow mountain with room for a rope.
inline constexpr Scenery montanaHueca2 = {"montanahueca2", {300, 220}, "montana"};
/// A deep overhang in the world's top right corner.
inline constexpr Scenery arribaMontana = {
    "arriba_montana", {350, 200}, "montana", Scenery::Body::outline, true};
/// A ledge above and behind the catapult.
inline constexpr Scenery plataforma = {"plataforma", {175, 90}, "plataforma"};
/// A ceiling with room for a rope.
inline constexpr Scenery penduloRoca = {"pendulo_roca", {400, 100}, "montana"};
/// A shelf in the world's top right corner.
inline constexpr Scenery rocaPlataforma = {
    "roca_plataforma", {220, 125}, "plataforma", Scenery::Body::outline, true};
/// A small hill.
inline constexpr Scenery smallMontana = {"small_montana", {120, 95}, "montana"};
/// A hanging mass like a dragon's head, whose mouth is the way in.
inline constexpr Scenery topMountain = {
    "top_mountain", {350, 150}, "montana", Scenery::Body::outline, true};
/// A mountain at the world's right end.
inline constexpr Scenery montana4 = {"montana4", {300, 220}, "montana"};
/// A tall pillar.
inline constexpr Scenery plataforma2 = {"plataforma2", {47, 250}, "plataforma"};
/// A hollow rock in the world's top left corner.
inline constexpr Scenery arribaMontana3 = {
    "arriba_montana3", {220, 125}, "plataforma", Scenery::Body::outline, true};
// The maze: the mountain, and the three rocks inside it.
inline constexpr Scenery montanaHueca01 = {
    "montana_hueca01", {400, 290}, "montana", Scenery::Body::outline, true};
inline constexpr Scenery montanaHueca02 = {"montana_hueca02", {160, 105}, "montana"};
inline constexpr Scenery montanaHueca03 = {"montana_hueca03", {140, 50}, "montana"};
inline constexpr Scenery montanaHueca04 = {"montana_hueca04", {50, 135}, "montana"};

/// The big tree, in its place at the world's left edge.
Prop arbol();

/// One of the four parts of the maze: 1 is the mountain, and 2 to 4 are the rocks inside it.
Prop montanaHueca(int part, Vec2 at);

}  // namespace pelko
