#include "platform/ui/node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

// Root
// ├── LoginPanel
// │   ├── UsermobileLogin (TextField)
// │   └── Row
// │       ├── Name (Label)
// │       └── Go (Button)
// │           └── Caption (Label)
// └── Other
//     └── Name (Label)
class NodeTreeTest : public ::testing::Test {
 protected:
  NodeTreeTest() {
    Panel& login = root_.Add<Panel>("LoginPanel");
    login.Add<TextField>("UsermobileLogin");
    Panel& row = login.Add<Panel>("Row");
    row.Add<Label>("Name", "first");
    row.Add<Button>("Go").Add<Label>("Caption", "go");
    root_.Add<Panel>("Other").Add<Label>("Name", "second");
  }

  Panel root_{"Root"};
};

// Paths search depth-first below the previous match; digits name a child index.
TEST_F(NodeTreeTest, FindsNodesByNamesAndChildIndices) {
  struct Case {
    const char* name;
    const char* path;
    const char* expected;  // null: nothing found
  };
  const Case cases[] = {
      {"empty path is the root", "", "Root"},
      {"direct child", "LoginPanel", "LoginPanel"},
      {"deep name found depth-first", "Caption", "Caption"},
      {"first match in pre-order", "Name", "Name"},
      {"segment below previous match", "Other/Name", "Name"},
      {"child index", "LoginPanel/1", "Row"},
      {"index then name", "0/Row/Go", "Go"},
      {"name then index", "Row/1/0", "Caption"},
      {"empty segments skipped", "/LoginPanel//Row/", "Row"},
      {"index out of range", "LoginPanel/5", nullptr},
      {"unknown name", "LoginPanel/Missing", nullptr},
      {"name not below previous match", "Other/Go", nullptr},
      {"root's own name is not below it", "Root", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* found = root_.Find(c.path);
    if (c.expected == nullptr) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name(), c.expected);
    }
  }
  EXPECT_EQ(root_.Find("Name"), root_.Find("LoginPanel/Row/Name"));
  EXPECT_EQ(root_.Find("Other/Name")->parent()->name(), "Other");
  EXPECT_NE(root_.FindAs<Button>("Go"), nullptr);
  EXPECT_EQ(root_.FindAs<Label>("Go"), nullptr);
}

// A row's text elements are its labels in depth-first order, hidden ones included,
// and never the text fields.
TEST_F(NodeTreeTest, TextElementsAreLabelsInDepthFirstOrder) {
  root_.Find("Caption")->SetActive(false);
  std::vector<std::string> texts;
  for (Label* label : root_.TextElements())
    texts.push_back(label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "go", "second"}));
  ASSERT_EQ(root_.TextFields().size(), 1u);
  EXPECT_EQ(root_.TextFields()[0]->name(), "UsermobileLogin");
  EXPECT_EQ(root_.Find("Row")->FindFirstOfKind<Button>()->name(), "Go");
}

// Shown means active together with every ancestor; the own flag is kept apart.
TEST_F(NodeTreeTest, ShownFollowsAncestorsWhileActiveIsOwnFlag) {
  Node* caption = root_.Find("Caption");
  Node* login = root_.Find("LoginPanel");
  login->SetActive(false);
  EXPECT_TRUE(caption->active());
  EXPECT_FALSE(caption->IsShown());
  login->SetActive(true);
  EXPECT_TRUE(caption->IsShown());
  caption->SetActive(false);
  EXPECT_FALSE(caption->IsShown());
  EXPECT_TRUE(login->IsShown());
}

// Sibling index and child k, and removal closing the gap.
TEST_F(NodeTreeTest, SiblingIndexAndChildFollowRemoval) {
  Node* login = root_.Find("LoginPanel");
  EXPECT_EQ(root_.SiblingIndex(), -1);
  EXPECT_EQ(root_.Find("Row")->SiblingIndex(), 1);
  EXPECT_EQ(login->Child(2), nullptr);
  login->Child(0)->RemoveFromParent();
  EXPECT_EQ(login->ChildCount(), 1u);
  EXPECT_EQ(root_.Find("Row")->SiblingIndex(), 0);
  EXPECT_EQ(root_.Find("UsermobileLogin"), nullptr);
}

// Every real change bumps the node's revision and its ancestors' subtree revision;
// setting a value it already has changes nothing.
TEST_F(NodeTreeTest, RevisionsBumpOnChangeAndNotOnNoOp) {
  Label& caption = *root_.FindAs<Label>("Caption");
  Node& other = *root_.Find("Other");
  const std::uint64_t seen = Node::LatestRevision();
  EXPECT_FALSE(root_.ChangedSince(seen));

  caption.SetText("go");
  caption.SetActive(true);
  caption.SetLayout(caption.layout());
  EXPECT_FALSE(root_.ChangedSince(seen));

  caption.SetText("tap");
  EXPECT_GT(caption.revision(), seen);
  EXPECT_TRUE(root_.ChangedSince(seen));
  EXPECT_TRUE(root_.Find("Row")->ChangedSince(seen));
  EXPECT_FALSE(other.ChangedSince(seen));
  EXPECT_EQ(root_.subtree_revision(), caption.revision());

  const std::uint64_t before_removal = Node::LatestRevision();
  other.RemoveAllChildren();
  EXPECT_GT(other.revision(), before_removal);
  EXPECT_TRUE(root_.ChangedSince(before_removal));
}

// A delete button that removes its own row: the later handlers of that tap are
// skipped and nothing touches the destroyed row.
TEST(NodeRemovalTest, HandlerMayRemoveItsOwnRow) {
  ListContainer list("Container", [] {
    auto row = std::make_unique<Panel>("Row");
    row->Add<Button>("Delete");
    return row;
  });
  list.AddRow();
  list.AddRow();
  Button& del = *list.Row(0)->FindAs<Button>("Delete");
  std::vector<int> removed_positions;
  bool later_ran = false;
  del.clicked().Add([&del, &removed_positions] {
    Node* row = del.parent();
    removed_positions.push_back(row->SiblingIndex());
    row->RemoveFromParent();
  });
  del.clicked().Add([&later_ran] { later_ran = true; });

  EXPECT_EQ(del.Press(), InputResult::kAccepted);
  EXPECT_EQ(removed_positions, std::vector<int>{0});
  EXPECT_FALSE(later_ran);
  EXPECT_EQ(list.RowCount(), 1u);
}

// A field whose change handler removes its own row stops taking the typed characters.
TEST(NodeRemovalTest, FieldHandlerMayRemoveItsOwnRow) {
  Panel list("Container");
  TextField& field = list.Add<Panel>("Row").Add<TextField>("Number");
  int events = 0;
  field.value_changed().Add([&field, &events](const std::string&) {
    ++events;
    field.parent()->RemoveFromParent();
  });
  EXPECT_EQ(field.UserType("123"), InputResult::kAccepted);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(list.ChildCount(), 0u);
}

}  // namespace
}  // namespace platform::ui
