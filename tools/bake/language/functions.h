#pragma once

#include <span>
#include <string_view>

#include "bake/language/value.h"

namespace bake {

/// Calls one of the functions that assets/README.md lists. Throws `Error` for an unknown name or
/// unfit arguments.
Value callFunction(std::string_view name, std::span<const Value> arguments);

/// The remainder with the sign of `divisor`, so that cycles run on evenly below zero.
double wrap(double number, double divisor);

}  // namespace bake
