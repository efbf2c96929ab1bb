/*
 * Expands a picture into one plain SVG document by walking its source and copying nodes, while
 * most `bake:` elements are carried out instead. `expandNode` sorts the nodes; a `bake:use` leads
 * through `expandPicture` or `usePart` back to `expandRoot`, with a fresh scope and a new
 * `Instance`. The instance tells whose source is being read and who called it, and the scope holds
 * the variables. Ids pass through one shared `IdSpaces`, resolved once the document is whole.
 */
#include "bake/drawing/expansion.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "bake/drawing/id_spaces.h"
#include "bake/language/expression.h"

namespace bake {
namespace {

using namespace std::literals;
using Node = pugi::xml_node;

// The document's own picture has depth 1, and a source at depth 41 is refused. This is what ends a
// part that uses itself.
constexpr int kDeepestUse = 40;
constexpr std::array kViewport = {"width"sv, "height"sv, "viewBox"sv};
// On a `bake:use` these go to the group around the content and are not passed as arguments.
constexpr std::array kPlacement = {"transform"sv, "opacity"sv};
constexpr std::array kTextElements = {"text"sv, "tspan"sv, "textPath"sv};

bool isAmong(std::string_view name, const auto& names) {
  return std::ranges::find(names, name) != names.end();
}

/// One use of a source within the document.
struct Instance {
  // The references and pointers are borrowed from callers further up the stack, so an instance
  // must not outlive the call it is made for.
  const Source& source;
  IdSpaces::Space ids = IdSpaces::kOutermost;
  int depth = 0;
  /// The outlines of a picture that is only shown inside another are not the other's.
  bool keepsBodies = false;

  /// For a picture: which of its source's pictures it is.
  const Picture* picture = nullptr;

  /// For a part: the `bake:use`, its arguments and where it stands.
  Node use;
  // Null in a picture and in the palette, which is how `bake:param` and `bake:children` notice
  // that they are not in a part.
  const Scope* arguments = nullptr;
  const Scope* callerScope = nullptr;
  const Instance* caller = nullptr;
};

class Expander {
 public:
  Expander(const Catalogue& catalogue, Expansion& result)
      : catalogue_(catalogue), result_(result) {}

  void expandDocument(const Picture& picture) {
    Node svg = result_.document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("xmlns:bake") = "urn:pelko:bake";

    // The palette keeps the outermost id space, and each picture's space is opened from that one.
    const Instance palette{.source = catalogue_.palette()};
    result_.sources.insert(&palette.source);
    Scope scope(&catalogue_.paletteVariables());
    for (const Node defs : palette.source.root().children("defs")) {
      expandNode(defs, svg, scope, palette);
    }
    expandPicture(picture, svg, palette, true);
    // Has to come last, because a reference may stand before the element with its id.
    ids_.resolve();
  }

 private:
  // Variables and ids start from the palette again, not from the caller, so a picture shown inside
  // another comes out the same wherever it is used. Only the depth is carried on.
  void expandPicture(const Picture& picture, Node svg, const Instance& caller, bool keepsBodies) {
    svg.append_attribute("width") = Value(picture.width).text().c_str();
    svg.append_attribute("height") = Value(picture.height).text().c_str();
    svg.append_attribute("viewBox") = picture.viewBox.c_str();
    Scope scope(&catalogue_.paletteVariables());
    scope.defineAll(picture.variables);
    expandRoot(svg, scope,
               {.source = *picture.source,
                .ids = ids_.open(IdSpaces::kOutermost),
                .depth = caller.depth + 1,
                .keepsBodies = keepsBodies,
                .picture = &picture});
  }

  // The root's own attributes come last, so that a part's may use its parameters.
  void expandRoot(Node into, Scope& scope, const Instance& instance) {
    if (instance.depth > kDeepestUse) throw Error("the drawing uses itself without end");
    result_.sources.insert(&instance.source);
    const Node root = instance.source.root();
    for (const Node child : root.children()) expandNode(child, into, scope, instance);
    instance.source.at(root, [&] {
      // An attribute that is already on the target wins: a transform on the `bake:use` replaces
      // that of the part's root and is not combined with it. The viewport is skipped because
      // `expandPicture` has set its own and a part's group has none.
      copyAttributes(root, into, scope, instance, [&](const char* name) {
        return !std::string_view(name).starts_with("xmlns") && !isAmong(name, kViewport) &&
               !into.attribute(name);
      });
    });
  }

  // The new scope ends with the element, and with it any variable that a `bake:let` among the
  // children defines.
  void expandChildren(Node parent, Node into, const Scope& outer, const Instance& instance) {
    Scope scope(&outer);
    for (const Node child : parent.children()) expandNode(child, into, scope, instance);
  }

  void expandNode(Node node, Node into, Scope& scope, const Instance& instance) {
    instance.source.at(node, [&] {
      if (node.type() != pugi::node_element) return copyText(node, into, scope);
      // Comes before `isWanted`, so a `bake:if` on a declaration has no effect here.
      if (node.name() == "bake:picture"sv) return declarePicture(node, scope, instance);
      if (!isWanted(node, scope)) return;
      if (std::string_view(node.name()).starts_with("bake:")) {
        obey(node, into, scope, instance);
      } else {
        copyElement(node, into, scope, instance);
      }
    });
  }

  // `bake:film` is passed over in silence; any other unknown name throws, so that a misspelt
  // element does not just vanish from the drawing.
  void obey(Node node, Node into, Scope& scope, const Instance& instance) {
    const std::string_view name = node.name();
    if (name == "bake:let") {
      defineVariables(node, scope);
    } else if (name == "bake:param") {
      defineParameters(node, scope, instance);
    } else if (name == "bake:repeat") {
      repeat(node, into, scope, instance);
    } else if (name == "bake:use") {
      use(node, into, scope, instance);
    } else if (name == "bake:children") {
      if (!instance.caller) throw Error("<bake:children> belongs in a part");
      // The children were written in the caller's file, so they are expanded with the caller's
      // scope, source and ids, not the part's.
      expandChildren(instance.use, into, *instance.callerScope, *instance.caller);
    } else if (name == "bake:body") {
      if (!instance.keepsBodies) return;
      // The copy is recorded, not the source's node, because the outlines are looked up in the
      // expanded document.
      const Node body = copyElement(node, into, scope, instance);
      result_.bodies.push_back({body, instance.source.place(node)});
    } else if (name != "bake:film") {
      throw Error(fmt::format("unknown element <{}>", name));
    }
  }

  // A picture's variables win over a `bake:let` that stands before its declaration.
  static void declarePicture(Node node, Scope& scope, const Instance& instance) {
    if (!instance.picture || node.parent() != instance.source.root()) {
      throw Error("<bake:picture> belongs directly in the root of a picture");
    }
    // A source may declare several pictures, and only the one being expanded may set its
    // variables.
    if (node == instance.picture->declaration) scope.defineAll(instance.picture->variables);
  }

  // An argument arrives already evaluated in the caller's scope. A default is evaluated in the
  // part's scope, so it may use parameters defined before it.
  static void defineParameters(Node node, Scope& scope, const Instance& instance) {
    if (!instance.arguments) throw Error("<bake:param> belongs in a part");
    for (const auto parameter : node.attributes()) {
      if (parameter.name() == "bake:if"sv) continue;
      const Value* argument = instance.arguments->find(parameter.name());
      scope.define(parameter.name(),
                   argument ? *argument : attributeValue(parameter.value(), scope));
    }
  }

  void repeat(Node node, Node into, const Scope& outer, const Instance& instance) {
    const double count = requiredAttribute(node, "count", outer).number();
    // The comparison is with a double, so a count of 2.5 gives three rounds, 0 to 2. Zero or less
    // gives none.
    for (int i = 0; i < count; ++i) {
      Scope scope(&outer);
      scope.define(node.attribute("var").value(), i);
      expandChildren(node, into, scope, instance);
    }
  }

  // Placement goes on a group of its own, whatever is used. If both `picture` and `part` are
  // given, `picture` wins.
  void use(Node node, Node into, const Scope& scope, const Instance& instance) {
    Node group = into.append_child("g");
    copyAttributes(node, group, scope, instance,
                   [](const char* name) { return isAmong(name, kPlacement); });
    try {
      if (node.attribute("picture")) {
        const auto name = interpolate(node.attribute("picture").value(), scope);
        expandPicture(catalogue_.picture(name), group.append_child("svg"), instance, false);
      } else {
        usePart(node, group, scope, instance);
      }
    } catch (const SourceError& error) {
      // Each level of use adds its own "used at", so the message leads from the broken element out
      // to the drawing. A plain `Error`, such as that for an unknown picture, is not caught here.
      throw SourceError(error, "used at " + instance.source.place(node));
    }
  }

  void usePart(Node node, Node group, const Scope& callerScope, const Instance& caller) {
    const std::string partName = requiredAttribute(node, "part", callerScope).text();
    const Source& part = catalogue_.part(partName);
    // Has no parent, so that `defineParameters` cannot mistake a palette variable for an argument.
    Scope arguments;
    for (const auto argument : node.attributes()) {
      const char* name = argument.name();
      if (name == "part"sv || name == "bake:if"sv || isAmong(name, kPlacement)) continue;
      // `empty` tells whether the attribute is missing, not whether its value is blank, so a
      // parameter with a blank default still counts. Only a `bake:param` directly in the part's
      // root is found.
      const auto declares = [&](Node parameters) { return !parameters.attribute(name).empty(); };
      const auto declarations = part.root().children("bake:param");
      if (std::none_of(declarations.begin(), declarations.end(), declares)) {
        throw Error(fmt::format("the part '{}' has no parameter '{}'", partName, name));
      }
      const Value value = attributeValue(argument.value(), callerScope);
      // A url in a text argument means an id of the caller. It is claimed for the caller's space
      // here, before the part writes it out under its own.
      arguments.define(name,
                       value.isText() ? IdSpaces::claimUrls(value.text(), caller.ids) : value);
    }
    // A part sees the palette's variables and its parameters, but none of the caller's variables.
    Scope scope(&catalogue_.paletteVariables());
    expandRoot(group, scope,
               {.source = part,
                .ids = ids_.open(caller.ids),
                .depth = caller.depth + 1,
                .keepsBodies = caller.keepsBodies,
                .use = node,
                .arguments = &arguments,
                .callerScope = &callerScope,
                .caller = &caller});
  }

  // `bake:if` has been dealt with by `isWanted` and must not reach the output.
  Node copyElement(Node node, Node into, const Scope& scope, const Instance& instance) {
    const Node copy = into.append_child(node.name());
    copyAttributes(node, copy, scope, instance,
                   [](const char* name) { return name != "bake:if"sv; });
    expandChildren(node, copy, scope, instance);
    return copy;
  }

  // Appending does not look for an attribute of the same name, so `isCopied` has to prevent
  // doubles.
  void copyAttributes(Node from, Node to, const Scope& scope, const Instance& instance,
                      const auto& isCopied) {
    for (const auto attribute : from.attributes()) {
      if (!isCopied(attribute.name())) continue;
      ids_.write(to.append_attribute(attribute.name()), interpolate(attribute.value(), scope),
                 instance.ids);
    }
  }

  // The blanks between two groups are dropped, but those between two `tspan` elements separate
  // words and stay. The test looks at the element written to, so text inside a `bake:repeat` is
  // judged by what surrounds the repeat.
  static void copyText(Node node, Node into, const Scope& scope) {
    const std::string_view text = node.value();
    const bool isBlank = text.find_first_not_of(" \t\n") == text.npos;
    if (isBlank && !isAmong(into.name(), kTextElements)) return;
    into.append_child(pugi::node_pcdata).set_value(interpolate(text, scope).c_str());
  }

  const Catalogue& catalogue_;
  Expansion& result_;
  IdSpaces ids_;
};

}  // namespace

std::string Expansion::svg() const {
  std::ostringstream text;
  // Raw output adds no indentation, which could show up as spaces within text.
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}

// The recorded bodies are handles into the result's own document, so they are good only as long as
// it lives.
Expansion expand(const Picture& picture, const Catalogue& catalogue) {
  Expansion result;
  Expander(catalogue, result).expandDocument(picture);
  return result;
}

}  // namespace bake
