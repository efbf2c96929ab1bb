#pragma once

#include "objects/prop.h"

namespace pelko {

/// A wooden box in one of four looks, 1 to 4. It knocks whenever anything meets or leaves it.
Prop caja(int look, Vec2 at);

}  // namespace pelko
