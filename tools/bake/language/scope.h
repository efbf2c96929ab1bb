#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bake/language/value.h"

namespace bake {

/// Named values. A name that is not here is looked up in the outer scope, which must outlive this.
class Scope {
 public:
  Scope() = default;
  explicit Scope(const Scope* outer) : outer_(outer) {}

  /// Hides any earlier variable of that name.
  void define(std::string_view name, Value value) {
    variables_.emplace_back(name, std::move(value));
  }

  /// Defines what `other` itself holds, leaving out its outer scopes.
  void defineAll(const Scope& other) {
    variables_.insert(variables_.end(), other.variables_.begin(), other.variables_.end());
  }

  /// Null for an unknown name.
  const Value* find(std::string_view name) const {
    for (auto variable = variables_.rbegin(); variable != variables_.rend(); ++variable) {
      if (variable->first == name) return &variable->second;
    }
    return outer_ ? outer_->find(name) : nullptr;
  }

 private:
  const Scope* outer_ = nullptr;
  std::vector<std::pair<std::string, Value>> variables_;
};

}  // namespace bake
