#pragma once

#include <string>
#include <string_view>

#include "bake/language/scope.h"
#include "bake/language/value.h"

namespace bake {

/// The value of an expression, such as "sin(t * 360) * 4". Throws `Error`, as do the others here.
Value evaluate(std::string_view expression, const Scope& scope);

/// `text` with every "{{expression}}" replaced by its value.
std::string interpolate(std::string_view text, const Scope& scope);

/// What an attribute gives a variable. A lone "{{expression}}" keeps its type and its precision.
Value attributeValue(std::string_view text, const Scope& scope);

}  // namespace bake
