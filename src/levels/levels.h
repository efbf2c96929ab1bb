#pragma once

#include <string>
#include <vector>

#include "engine/level_definition.h"

namespace pelko {

/// The definition of level 1 to `kLevelCount`. It lasts as long as the program. The first call
/// checks them all, and throws if any has a fault.
const LevelDefinition& levelDefinition(int number);

/// What is wrong with a definition that must be level `number`: what it leaves out that the engine
/// needs, or gives in a form that the engine cannot use. Empty if nothing is.
std::vector<std::string> faultsOf(const LevelDefinition& definition, int number);

LevelDefinition level1();
LevelDefinition level2();
LevelDefinition level3();
LevelDefinition level4();
LevelDefinition level5();
LevelDefinition level6();
LevelDefinition level7();
LevelDefinition level8();
LevelDefinition level9();
LevelDefinition level10();
LevelDefinition level11();
LevelDefinition level12();
LevelDefinition level13();
LevelDefinition level14();
LevelDefinition level15();
LevelDefinition level16();
LevelDefinition level17();
LevelDefinition level18();
LevelDefinition level19();
LevelDefinition level20();
LevelDefinition level21();
LevelDefinition level22();
LevelDefinition level23();
LevelDefinition level24();
LevelDefinition level25();
LevelDefinition level26();
LevelDefinition level27();
LevelDefinition level28();
LevelDefinition level29();
LevelDefinition level30();

}  // namespace pelko
