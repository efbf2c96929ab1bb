/*
 * Writes small SVG sources to a scratch folder, expands them through a Catalogue and compares the
 * resulting markup or the error message. Studio supplies the folder and the palette, whose ink
 * variable the pictures can use. The tests go through variables, loops, parts, frames and ids, and
 * end with mistakes that must name their file and line. A Catalogue is built afresh after the
 * files are written, so each check sees the latest sources.
 */
#include "bake/drawing/expansion.h"

#include <algorithm>
#include <utility>

#include <gmock/gmock.h>

#include "bake/studio.h"

namespace bake {
namespace {

using testing::ContainsRegex;
using Case = std::pair<const char*, const char*>;

class Expanding : public Studio {
 protected:
  Expanding() {
    // The parameter d is worked out from r, so a use that passes r="3" gets d='6'.
    draw("parts/dot", R"(<bake:param r="1" d="{{r * 2}}"/><c d="{{d}}"/><bake:children/>)");
  }

  /// What stands inside the root of a picture with this content, with single quotes.
  std::string expanded(const std::string& content, const std::string& name = "sample") const {
    // Each call overwrites the same sample picture, so name is of use only for pictures which that
    // content declares.
    draw("pictures/sample", content);
    const Catalogue catalogue(sources_);
    std::string svg = expand(catalogue.picture(name), catalogue).svg();
    std::ranges::replace(svg, '"', '\'');
    // Keeps what lies between the first '>' and the last '<', which drops the root's own tags. A
    // '>' inside a root attribute would make the cut too early.
    const auto start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind('<') - start);
  }
};

TEST_F(Expanding, WorksOutVariablesLoopsAndParts) {
  // Two parts nest here, and the children travel through both. They keep the variables of the
  // place that wrote them: {{r}} gives the caller's 7, not the 4 of pair or the 1 of dot. The
  // root's stroke-width moves to the group, but its width does not.
  draw("parts/pair", R"(<bake:param r="4"/><bake:use part="dot"><bake:children/></bake:use>)",
       R"(width="9" stroke-width="{{r}}")");
  draw("pictures/coin", R"(<bake:body set="formas"/><a/>)", R"(width="8" height="6")");
  // A let in an inner element ends with that element, so the second case gives 2 inside the group
  // and 1 after it. Loops count from 0. Blanks between elements go, except inside text.
  for (const auto& [content, expected] : std::initializer_list<Case>{
           {R"(<bake:let a="2" b="{{a + 1}}"/><a x="{{a}} {{b}}" fill="{{ink}}"/>)",
            "<a x='2 3' fill='#3a2430'/>"},
           {R"(<bake:let a="1"/><g><bake:let a="{{a + 1}}"/>{{a}}</g>{{a}})", "<g>2</g>1"},
           {R"(<bake:repeat var="i" count="3"><a bake:if="i != 1" x="{{i}}"/></bake:repeat>)",
            "<a x='0'/><a x='2'/>"},
           {R"(<bake:let a="1"/><bake:let bake:if="0" a="2"/>{{a}})", "1"},
           {"<g> <text><tspan>a</tspan> <tspan>&lt;</tspan></text> </g>",
            "<g><text><tspan>a</tspan> <tspan>&lt;</tspan></text></g>"},
           {R"(<bake:use part="dot" r="3" opacity="{{1 / 2}}"/>)",
            "<g opacity='0.5'><c d='6'/></g>"},
           {R"(<bake:let r="7"/><bake:use part="pair">{{r}}</bake:use>)",
            "<g stroke-width='4'><g><c d='2'/>7</g></g>"},
           {R"(<bake:use picture="coin"/>)",
            "<g><svg width='8' height='6' viewBox='0 0 8 6'><a/></svg></g>"},
       }) {
    EXPECT_EQ(expanded(content), expected) << content;
  }
}

TEST_F(Expanding, GivesEachPictureAndFrameItsVariables) {
  // Frames are numbered from 1 while t starts at 0 and stays below 1. Frame 4 of 4 has t = 0.75,
  // hence y = 6. The picture without its own lift falls back to the 0 of the let.
  const std::string source = R"(<bake:let lift="0" count="4"/>
    <bake:picture name="hop{{pad(frame, 2)}}" frames="{{count}}" lift="{{t * 8}}"/>
    <bake:picture name="rest"/>
    <a y="{{lift}}"/>)";
  EXPECT_EQ(expanded(source, "hop01"), "<a y='0'/>");
  EXPECT_EQ(expanded(source, "hop04"), "<a y='6'/>");
  EXPECT_EQ(expanded(source, "rest"), "<a y='0'/>");
  // Four frames of hop and one rest.
  EXPECT_EQ(Catalogue(sources_).pictures().size(), 5);
}

TEST_F(Expanding, ReferencesFindTheIdThatTheirWriterMeant) {
  draw("parts/palette", R"(<defs><p id="sky"/></defs>)");
  // The svg delimiter is needed because the content holds )" itself, which would end a plain raw
  // string.
  draw("parts/gem", R"svg(<bake:param fill="url(#sky)"/>
    <use href="#shine" fill="{{fill}}"/><q id="shine"/>)svg");
  // Each source gets its own suffix: ~0 for the palette, ~1 for the picture, ~2 and ~3 for the two
  // gems. The second gem is handed url(#shine) by the picture, so it must mean shine~1 although
  // the gem has a shine of its own. That target also stands after its use.
  EXPECT_EQ(expanded(R"svg(<bake:use part="gem"/><bake:use part="gem" fill="url(#shine)"/>
                           <r id="shine"/>)svg"),
            "<defs><p id='sky~0'/></defs>"
            "<g><use href='#shine~2' fill='url(#sky~0)'/><q id='shine~2'/></g>"
            "<g><use href='#shine~3' fill='url(#shine~1)'/><q id='shine~3'/></g>"
            "<r id='shine~1'/>");
}

TEST_F(Expanding, NamesTheFileAndLineOfAMistake) {
  draw("parts/nosy", "\n<a x='{{secret}}'/>");
  for (const auto& [content, expected] : std::initializer_list<Case>{
           {"\n<g></a>", "sample.svg:3: .*mismatch"},
           {"<g>\n\n<a x='{{nothing}}'/></g>", "sample.svg:4: unknown variable 'nothing'"},
           {"<bake:let secret='1'/><bake:use part='nosy'/>",
            "nosy.svg:3: unknown variable 'secret'.*used at .*sample.svg:2"},
           {"<bake:use part='dot' size='1'/>", "sample.svg:2: .*no parameter 'size'"},
           {"<bake:use part='blot'/>", "sample.svg:2: there is no part 'blot'"},
           {"<bake:use picture='blot'/>", "sample.svg:2: there is no picture 'blot'"},
           {"<bake:use picture='sample'/>", "sample.svg:2: .*uses itself"},
           {"<bake:repeat var='i'/>", "sample.svg:2: .*needs the attribute 'count'"},
           {"<bake:loop/>", "sample.svg:2: unknown element"},
           {"<bake:children/>", "sample.svg:2: .*belongs in a part"},
           {"<bake:picture name='a'/>\n<bake:picture name='a'/>",
            "sample.svg:3: .*already made by .*sample.svg:2"},
           {"<bake:picture name='../a'/>", "sample.svg:2: .*name of a file"},
           {"<bake:picture width='0'/>", "sample.svg:2: .*no area"},
           {"<other:a/>", "sample.svg:1: "},
       }) {
    draw("pictures/sample", content);
    EXPECT_THAT(complaint(), ContainsRegex(expected)) << content;
  }
}

}  // namespace
}  // namespace bake
