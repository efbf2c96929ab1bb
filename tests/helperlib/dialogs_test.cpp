/*
 * Tests the alert and the text field, the two parts of the library that take over input. The
 * fixture records alert actions in one string and text field events in one list, so a test can
 * check their order as well as their number. Alerts are worked by finding a button through its
 * label and touching it there. Keys reach a text field only between the touch that begins editing
 * and whatever ends it, so most tests type before, during and after. The last test covers the
 * simulator, where a plain shape takes the place of the field.
 */
#include "helperlib/fixture.h"

namespace helper {
namespace {

using platform::KeyEvent;
using platform::TextField;
using platform::TextFieldEvent;
using testing::ElementsAre;
using Key = KeyEvent::Key;
using Phase = TextFieldEvent::Phase;

class HelperDialogsTest : public LibraryTest {
 protected:
  // The actions append to one string, so it also shows in which order they ran, and that none ran
  // twice.
  Ref<Node> ask() {
    return library.newAlert({.title = "Start over?",
                             .body = "All stars are lost.",
                             .button1 = "Yes",
                             .button2 = "No",
                             .hasButton1Action = [this] { answers += "yes"; },
                             .hasButton2Action = [this] { answers += "no"; }});
  }

  // Matches the whole text. If nothing matches, the test is failed and the corner of the stage
  // returned, so the tap that follows does no more than miss.
  Vec2 placeOf(std::string_view label) const {
    for (const auto& text : texts()) {
      if (text->text == label) return text->stageBounds().centre();
    }
    ADD_FAILURE() << "nothing reads " << label;
    return {};
  }

  /// 120 by 30, its left edge at 20.
  Ref<TextField> newField(float top) {
    const auto listener = [this](const TextFieldEvent& event) { events.push_back(event); };
    return library.newTextField({20, top, 120, 30, listener}).as<TextField>();
  }

  // The key is posted and one step run, so its events have arrived when this returns.
  void type(const KeyEvent& key) {
    runtime.post(key);
    runtime.step();
  }

  std::string answers;
  std::vector<TextFieldEvent> events;
};

TEST_F(HelperDialogsTest, AnAlertRunsTheActionOfTheButtonThatClosesIt) {
  for (const char* label : {"No", "Yes"}) {
    const auto alert = ask();
    // Pressed on one button and released on the other, which must trigger neither.
    drag(placeOf("Yes"), placeOf("No"));
    EXPECT_TRUE(alert) << "a press that slides off is none";
    tap(placeOf(label));
    EXPECT_FALSE(alert);
  }
  EXPECT_EQ(answers, "noyes");

  const auto plain = library.newAlert({});
  // An alert given nothing shows a single text, the default OK; the empty title and body add none.
  EXPECT_EQ(texts().size(), 1U);
  tap(placeOf("OK"));
  EXPECT_FALSE(plain);
}

TEST_F(HelperDialogsTest, AnAlertTakesAllInputAndOtherwiseClosesWithoutAnAction) {
  const auto editedField = newField(10);
  tap({30, 20});
  const auto alert = ask();
  // Made after the alert, and still not to be reached while the alert is open.
  const auto laterField = newField(280);
  run(kFrame);
  tap({30, 290});
  type({.text = "x"});
  // Opening the alert ended the editing under it. The tap on the later field and the typed x left
  // no event.
  EXPECT_THAT(events, ElementsAre(TextFieldEvent{Phase::began}, TextFieldEvent{Phase::ended}));

  // Both escape and removal from outside close the alert without running either action.
  type({Key::escape});
  EXPECT_FALSE(alert);
  ask()->remove();
  EXPECT_EQ(answers, "");
}

TEST_F(HelperDialogsTest, AnAlertKeepsLongTextsWholeAndOnTheStage) {
  // A blank line, a single word far too wide for a line, and many short words holding a letter of
  // two bytes. They try the three ways in which wrapping could lose text or cut it wrongly.
  std::string body = "First\n\n" + std::string(90, 'W');
  for (int i = 0; i < 150; ++i) body += " año";
  library.newAlert({.body = body, .button1 = std::string(60, 'M')});

  std::string shown;
  for (const auto& text : texts()) {
    const platform::Rect bounds = text->stageBounds();
    EXPECT_TRUE(bounds.left > 105 && bounds.right < 375 && bounds.top > 0 && bounds.bottom < 320);
    // The wide word has to be split, but año fits on a line: a line ending in a or ñ would mean
    // that it was cut.
    EXPECT_THAT(text->text,
                testing::Not(testing::AnyOf(testing::EndsWith("a"), testing::EndsWith("ñ"))));
    shown += text->text;
  }
  EXPECT_EQ(texts().at(0)->text, "First");
  EXPECT_EQ(texts().at(1)->text, "");
  // Wrapping may drop the spaces and line breaks at which it splits, so both sides are compared
  // without them. All other characters must appear once and in order, the long button label
  // included.
  std::erase_if(body, [](char c) { return c == ' ' || c == '\n'; });
  std::erase(shown, ' ');
  EXPECT_EQ(shown, body + std::string(60, 'M'));
}

TEST_F(HelperDialogsTest, ATextFieldTakesKeysFromATouchUntilEnter) {
  const auto field = newField(10);
  EXPECT_EQ(field->stageBounds(), (platform::Rect{20, 10, 140, 40}));
  type({.text = "too early"});
  tap({30, 20});
  // There is nothing to delete yet, so no editing event may come of it.
  type({Key::backspace});
  type({.text = "añ"});
  // Takes away the whole letter ñ, which is two bytes in UTF-8. Removing one byte would leave
  // broken text.
  type({Key::backspace});
  type({Key::enter});
  type({.text = "too late"});
  EXPECT_THAT(
      events,
      ElementsAre(TextFieldEvent{Phase::began}, TextFieldEvent{Phase::editing, "añ"},
                  TextFieldEvent{Phase::editing, "a"}, TextFieldEvent{Phase::submitted, "a"}));
}

TEST_F(HelperDialogsTest, OneTextFieldIsEditedAtATimeAndShowsTheEndOfItsText) {
  const auto first = newField(10);
  const auto second = newField(60);
  tap({30, 20});
  tap({30, 70});
  type({.text = "Pelko and Dorna have lost nine trinkets"});
  // Touching the stage away from both fields ends the editing, so the exclamation mark below goes
  // nowhere.
  tap({400, 300});
  type({.text = "!"});
  EXPECT_EQ(first->text(), "");
  EXPECT_EQ(second->text(), "Pelko and Dorna have lost nine trinkets");
  // The text is wider than the field. Its end stays visible, the field keeps its width, and text()
  // still returns all of it.
  EXPECT_THAT(texts().at(1)->text, testing::EndsWith("trinkets"));
  EXPECT_EQ(second->stageBounds().right, 140);
}

TEST_F(HelperDialogsTest, ATextFieldsListenerMayRemoveIt) {
  const auto group = runtime.stage->add<Group>();
  library.newTextField({.width = 100,
                        .height = 30,
                        .listener =
                            [group](const TextFieldEvent& event) {
                              // Removes the field while it is still calling this listener, so the
                              // field must not depend on being on the stage afterwards. The second
                              // key then finds no field to go to.
                              if (event.phase == Phase::editing) group->clear();
                            },
                        .group = group});
  tap({10, 10});
  type({.text = "a"});
  type({.text = "b"});
  EXPECT_TRUE(group->children().empty());
}

TEST(HelperDialogs, TheSimulatorShowsARoundedRectangleForATextField) {
  support::EmptyStage simulator(/*isSimulator=*/true);
  platform::PhysicsWorld world(simulator.runtime, {});
  const auto group = simulator.runtime.stage->add<Group>();
  // The library is a temporary and gone after this statement; the rectangle lives on in its group.
  const auto standIn = Library(simulator.runtime, world)
                           .newTextField({20, 10, 120, 30, nullptr, group})
                           .as<Grouped<platform::Rectangle>>();
  EXPECT_EQ(standIn->stageBounds(), (platform::Rect{20, 10, 140, 40}));
  EXPECT_EQ(standIn->cornerRadius, 10);
  EXPECT_EQ(standIn->group, group);
  EXPECT_EQ(standIn->parent(), &*group);
}

}  // namespace
}  // namespace helper
