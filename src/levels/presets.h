/*
 * Holds tunes, hero bodies, skies, trees and coin patterns that level functions copy into their
 * definitions. A change here reaches each level that names the value. The vectors and bodies are
 * not constexpr, so they should be read from within functions, as the levels do, and not while
 * another global is being set up.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/level_definition.h"

// Values that several levels share.
namespace pelko {

inline constexpr std::string_view kFirstTune = "musicbkg1.mp3";
inline constexpr std::string_view kSecondTune = "musicbkg2.mp3";
inline constexpr std::string_view kThirdTune = "musicbkg3.mp3";

// Bodies for the hero other than the usual one. A lighter hero flies faster from the same pull.
inline const platform::Fixture kLightBody = {.density = 0.9F, .friction = 0.3F, .bounce = 0.4F};
inline const platform::Fixture kDullBody = {.density = 1, .friction = 0.5F, .bounce = 0.2F};
inline const platform::Fixture kHeavyBody = {.density = 1.1F, .friction = 0.5F, .bounce = 0.1F};

// A sky is a left and a right half; faultsOf() rejects one that lacks either.
inline constexpr Sky kDay = {"bkg_izq_dia.png", "bkg_der_dia.png"};
inline constexpr Sky kAfternoon = {"bkg_izq_tarde.png", "bkg_der_tarde.png"};
inline constexpr Sky kNight = {"bkg_izq_noche.png", "bkg_der_noche.png"};

// The numbers 240 and 720 are one quarter and three quarters of 960, the window's width in
// main.cpp.
inline const std::vector<TreeLayer> kFirstTrees = {{"trees-left.png", 240},
                                                   {"trees-right.png", 720}};
inline const std::vector<TreeLayer> kSecondTrees = {{"trees-left2.png", 240},
                                                    {"trees-right2.png", 720}};
// Here a "right" picture stands at 240 and a "left" one at 450, so the file names do not tell the
// side.
inline const std::vector<TreeLayer> kMixedTrees = {{"trees-right2.png", 240},
                                                   {"trees-left.png", 450}};

// clang-format off
inline constexpr CoinPlaces kTwoBlocksOfCoins = {{
    {400, 55}, {440, 95}, {440, 55}, {520, 95}, {560, 55},
    {400, 35}, {440, 75}, {520, 55}, {520, 75}, {560, 35}}};
// The second row is the first moved down by 20, since y grows downwards; both peak at x 520.
inline constexpr CoinPlaces kTwoChevronsOfCoins = {{
    {420, 105}, {470, 85}, {520, 65}, {570, 85}, {620, 105},
    {420, 125}, {470, 105}, {520, 85}, {570, 105}, {620, 125}}};
// Shares its first nine places with the chevrons; only the last differs, {370, 100} instead of
// {620, 125}.
inline constexpr CoinPlaces kTwoArchesOfCoins = {{
    {420, 105}, {470, 85}, {520, 65}, {570, 85}, {620, 105},
    {420, 125}, {470, 105}, {520, 85}, {570, 105}, {370, 100}}};
// The crosses are centred on {350, 85} and {550, 85}, with arms of 50 across and 30 up and down.
inline constexpr CoinPlaces kTwoCrossesOfCoins = {{
    {300, 85}, {400, 85}, {500, 85}, {600, 85}, {350, 55},
    {350, 85}, {550, 55}, {350, 115}, {550, 85}, {550, 115}}};
// Columns of 2, 3, 3 and 2 coins, 40 apart within a column. The outer ones start 20 lower, which
// staggers the rows.
inline constexpr CoinPlaces kFourColumnsOfCoins = {{
    {300, 55}, {300, 95}, {350, 35}, {350, 75}, {350, 115},
    {400, 35}, {400, 75}, {400, 115}, {450, 55}, {450, 95}}};
// Symmetrical about {400, 100}, so moving one coin calls for moving its mirror image too.
inline constexpr CoinPlaces kHexagonOfCoins = {{
    {300, 100}, {350, 50}, {350, 100}, {350, 150}, {400, 75},
    {400, 125}, {450, 50}, {450, 100}, {450, 150}, {500, 100}}};
// Six coins alternate between y 55 and 65; the other four lie 30 above or below them in turn.
inline constexpr CoinPlaces kZigzagOfCoins = {{
    {400, 55}, {440, 65}, {480, 55}, {520, 65}, {560, 55},
    {600, 65}, {440, 35}, {480, 85}, {520, 35}, {560, 85}}};
// clang-format on

}  // namespace pelko
