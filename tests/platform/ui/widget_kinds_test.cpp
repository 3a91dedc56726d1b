#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace platform::ui {
namespace {

// A tap is refused on a hidden or disabled button and runs nothing.
TEST(ButtonTest, PressRefusedWhenHiddenOrNotInteractive) {
  struct Case {
    const char* name;
    bool parent_active;
    bool interactive;
    InputResult expected;
  };
  const Case cases[] = {
      {"shown and interactive", true, true, InputResult::kAccepted},
      {"parent hidden", false, true, InputResult::kNotShown},
      {"not interactive", true, false, InputResult::kNotInteractive},
      {"hidden wins over not interactive", false, false, InputResult::kNotShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel panel("Panel");
    Button& button = panel.Add<Button>("Submit");
    int runs = 0;
    button.clicked().Add([&runs] { ++runs; });
    panel.SetActive(c.parent_active);
    button.SetInteractive(c.interactive);
    EXPECT_EQ(button.Press(), c.expected);
    EXPECT_EQ(runs, c.expected == InputResult::kAccepted ? 1 : 0);
  }
}

// Handlers run in the order added; one removed by an earlier handler does not run.
TEST(ButtonTest, HandlersRunInOrderAndRemovalTakesEffectAtOnce) {
  Button button("Half");
  std::vector<std::string> calls;
  HandlerId third = 0;
  button.clicked().Add([&] { calls.push_back("register"); });
  button.clicked().Add([&] {
    calls.push_back("image");
    button.clicked().Remove(third);
  });
  third = button.clicked().Add([&] { calls.push_back("removed"); });
  button.Press();
  button.Press();
  EXPECT_EQ(calls, (std::vector<std::string>{"register", "image", "register", "image"}));
}

// From code a change event fires only when the text changes; WithoutNotify never fires.
TEST(TextFieldTest, CodeChangesNotifyOnlyWhenTextDiffers) {
  TextField field("PointAmount");
  std::vector<std::string> events;
  field.value_changed().Add([&events](const std::string& text) { events.push_back(text); });
  field.SetText("10");
  field.SetText("10");
  field.SetTextWithoutNotify("20");
  field.SetText("");
  EXPECT_EQ(events, (std::vector<std::string>{"10", ""}));
  EXPECT_EQ(field.text(), "");
}

// Typing appends one character at a time with one event each, filtered as a keyboard.
TEST(TextFieldTest, UserTypeFiltersByContentTypeAndLimit) {
  struct Case {
    const char* name;
    ContentType type;
    int limit;
    const char* typed;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"standard takes everything", ContentType::kStandard, 0, "a 1", {"a", "a ", "a 1"}},
      {"digits only drops the rest", ContentType::kIntegerNumber, 0, "9x-8", {"9", "98"}},
      {"decimal takes one point", ContentType::kDecimalNumber, 0, "1..5", {"1", "1.", "1.5"}},
      {"phone pad keys", ContentType::kPhoneNumber, 0, "+9a#", {"+", "+9", "+9#"}},
      {"limit stops input", ContentType::kIntegerNumber, 2, "1234", {"1", "12"}},
      {"limit counts characters not bytes", ContentType::kStandard, 2, "अबc", {"अ", "अब"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextField field("Field");
    field.SetContentType(c.type);
    field.SetCharacterLimit(c.limit);
    std::vector<std::string> events;
    field.value_changed().Add([&events](const std::string& text) { events.push_back(text); });
    EXPECT_EQ(field.UserType(c.typed), InputResult::kAccepted);
    EXPECT_EQ(events, c.events);
  }
}

// Replacing the whole text is one event with the accepted characters; a field that is
// not interactive or not shown takes no user input at all.
TEST(TextFieldTest, UserSetIsOneFilteredEventAndHonoursInteractive) {
  Panel panel("Panel");
  TextField& field = panel.Add<TextField>("UsermobileLogin");
  field.SetContentType(ContentType::kIntegerNumber);
  field.SetCharacterLimit(10);
  int events = 0;
  field.value_changed().Add([&events](const std::string&) { ++events; });

  EXPECT_EQ(field.UserSet("98765 432109"), InputResult::kAccepted);
  EXPECT_EQ(field.text(), "9876543210");
  EXPECT_EQ(events, 1);

  field.SetInteractive(false);
  EXPECT_EQ(field.UserType("1"), InputResult::kNotInteractive);
  EXPECT_EQ(field.UserSet(""), InputResult::kNotInteractive);
  field.SetInteractive(true);
  panel.SetActive(false);
  EXPECT_EQ(field.UserType("1"), InputResult::kNotShown);
  EXPECT_EQ(field.text(), "9876543210");
  EXPECT_EQ(events, 1);
}

// A change handler that locks the field stops the rest of the typed characters.
TEST(TextFieldTest, HandlerLockingFieldStopsTyping) {
  TextField field("Digit");
  field.value_changed().Add([&field](const std::string& text) {
    if (text.size() == 2)
      field.SetInteractive(false);
  });
  field.UserType("1234");
  EXPECT_EQ(field.text(), "12");
}

// Password type masks; masking can be turned off without touching the text.
TEST(TextFieldTest, PasswordMaskingIsIndependentOfText) {
  TextField field("PasswordLogin");
  field.SetContentType(ContentType::kPassword);
  EXPECT_TRUE(field.masked());
  field.UserType("secret");
  field.SetMasked(false);
  EXPECT_FALSE(field.masked());
  EXPECT_EQ(field.text(), "secret");
}

// The field asked for focus last holds the largest focus request.
TEST(TextFieldTest, LaterFocusRequestWins) {
  TextField first("startNumber");
  TextField second("centerNumber");
  EXPECT_EQ(first.focus_request(), 0u);
  second.RequestFocus();
  first.RequestFocus();
  EXPECT_GT(first.focus_request(), second.focus_request());
}

// Toggles notify on change; in a group, turning one on turns the others off, and a user
// cannot switch off the only member that is on unless the group allows it.
TEST(ToggleTest, GroupKeepsOneOnAndNotifiesEachChange) {
  auto group = std::make_shared<ToggleGroup>();
  Toggle open("Open", true);
  Toggle close("Close");
  open.SetGroup(group);
  close.SetGroup(group);
  std::vector<std::string> events;
  open.value_changed().Add([&](const bool& on) { events.push_back(on ? "open on" : "open off"); });
  close.value_changed().Add(
      [&](const bool& on) { events.push_back(on ? "close on" : "close off"); });

  EXPECT_EQ(close.UserToggle(true), InputResult::kAccepted);
  EXPECT_EQ(events, (std::vector<std::string>{"open off", "close on"}));
  EXPECT_EQ(close.UserToggle(false), InputResult::kAccepted);
  EXPECT_TRUE(close.is_on());
  close.SetIsOnWithoutNotify(false);
  open.SetIsOn(false);
  EXPECT_EQ(events.size(), 2u);

  Toggle lone("Filter");
  lone.SetInteractive(false);
  EXPECT_EQ(lone.UserToggle(true), InputResult::kNotInteractive);
  EXPECT_FALSE(lone.is_on());
}

// A drop-down's value clamps from code, notifies on change, and refuses a user's pick
// outside its options.
TEST(DropdownTest, ValueClampsNotifiesAndRefusesUnknownOption) {
  Dropdown dropdown("dropdown");
  dropdown.SetOptions({"Open", "Close"});
  std::vector<int> events;
  dropdown.value_changed().Add([&events](const int& index) { events.push_back(index); });
  dropdown.SetValue(5);
  dropdown.SetValue(1);
  dropdown.SetValueWithoutNotify(0);
  EXPECT_EQ(dropdown.UserSelect(2), InputResult::kNoSuchOption);
  EXPECT_EQ(dropdown.UserSelect(1), InputResult::kAccepted);
  EXPECT_EQ(events, (std::vector<int>{1, 1}));
  EXPECT_EQ(dropdown.IndexOf("Open"), 0);
  EXPECT_EQ(dropdown.IndexOf("open"), -1);
}

// Scroll positions clamp to 0..1 and every move, from code or user, notifies.
TEST(ScrollViewTest, PositionClampsAndNotifiesOnMove) {
  ScrollView view("KuchBI", ScrollAxis::kHorizontal);
  std::vector<Vec2> events;
  view.value_changed().Add([&events](const Vec2& position) { events.push_back(position); });
  view.SetPosition(Vec2{0.5, 1});
  view.SetPosition(Vec2{0.5, 1});
  EXPECT_EQ(view.UserScroll(2, -1), InputResult::kAccepted);
  EXPECT_EQ(events, (std::vector<Vec2>{{0.5, 1}, {1, 0}}));
  view.SetActive(false);
  EXPECT_EQ(view.UserScroll(0, 0), InputResult::kNotShown);
}

// Rows come from the template, are the container's children in order, and a reload
// removes them all before building the new ones.
TEST(ListContainerTest, RowsAreRebuiltFromTemplate) {
  ListContainer list("MarketContainer");
  EXPECT_EQ(list.AddRow(), nullptr);
  list.SetRowTemplate([] {
    auto row = std::make_unique<Panel>("MarketPerfab");
    row->Add<Label>("Name");
    row->Add<Button>("OpenMaketOpen").Add<Label>("Id");
    return row;
  });
  auto load = [&list](const std::vector<std::string>& names) {
    list.RemoveAllRows();
    for (const std::string& name : names)
      list.AddRow()->TextElements()[0]->SetText(name);
  };
  load({"A", "B", "C"});
  load({"X", "Y"});
  ASSERT_EQ(list.RowCount(), 2u);
  EXPECT_EQ(list.Find("1")->TextElements()[0]->text(), "Y");
  EXPECT_EQ(list.Row(1)->SiblingIndex(), 1);
  EXPECT_EQ(list.Row(0)->TextElements().size(), 2u);
}

}  // namespace
}  // namespace platform::ui
