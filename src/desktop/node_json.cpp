/*
 * Streams a widget tree as JSON by a depth-first walk, straight into the caller's writer. A call
 * emits one complete object: the common keys first, then those of the node's kind, then, for
 * kNested, an array filled by recursive calls. The writer is the only state the levels share, so
 * each object or array must be closed before its parent's next key.
 */
#include "desktop/node_json.h"

#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace desktop {

namespace {

using platform::json::JsonWriter;
using platform::ui::NodeKind;

void WriteColor(JsonWriter& writer, platform::ui::Color color) {
  writer.Key("color").BeginArray().Float(color.r).Float(color.g).Float(color.b).Float(color.a).EndArray();
}

}  // namespace

void WriteNode(JsonWriter& writer, platform::ui::Node& node, NodeChildren children) {
  writer.BeginObject();
  writer.Key("name").String(node.name());
  writer.Key("type").String(platform::ui::KindName(node.kind()));
  writer.Key("active").Bool(node.active());
  writer.Key("shown").Bool(node.IsShown());
  // Tested by cast, not by kind: a node that is not Selectable lacks the key instead of reporting
  // false.
  if (auto* selectable = dynamic_cast<platform::ui::Selectable*>(&node)) {
    writer.Key("interactive").Bool(selectable->interactive());
  }
  // The static casts below are unchecked and rely on kind() matching the node's real class.
  switch (node.kind()) {
    case NodeKind::kLabel: {
      auto& label = static_cast<platform::ui::Label&>(node);
      writer.Key("text").String(label.text());
      WriteColor(writer, label.color());
      // Where code has moved the label from its laid-out place (the news line).
      writer.Key("x").Double(label.offset().x);
      break;
    }
    case NodeKind::kTextField:
      writer.Key("text").String(static_cast<platform::ui::TextField&>(node).text());
      break;
    case NodeKind::kImage:
      WriteColor(writer, static_cast<platform::ui::Image&>(node).color());
      break;
    case NodeKind::kToggle:
      writer.Key("isOn").Bool(static_cast<platform::ui::Toggle&>(node).is_on());
      break;
    case NodeKind::kDropdown: {
      auto& dropdown = static_cast<platform::ui::Dropdown&>(node);
      writer.Key("value").Int(dropdown.value());
      writer.Key("options").BeginArray();
      for (const std::string& option : dropdown.options()) writer.String(option);
      writer.EndArray();
      break;
    }
    case NodeKind::kScrollView: {
      const platform::ui::Vec2 position = static_cast<platform::ui::ScrollView&>(node).position();
      writer.Key("position").BeginArray().Double(position.x).Double(position.y).EndArray();
      break;
    }
    // No keys of their own; with no default label, compilers can warn when a new kind is
    // unhandled.
    case NodeKind::kScreen:
    case NodeKind::kPanel:
    case NodeKind::kButton:
    case NodeKind::kListContainer:
      break;
  }
  // kLeftOut omits the key altogether, while a nested node without children gets an empty array.
  if (children == NodeChildren::kNested) {
    writer.Key("children").BeginArray();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      // Inactive children are written too, with their whole subtrees.
      WriteNode(writer, *node.Child(i), NodeChildren::kNested);
    }
    writer.EndArray();
  }
  writer.EndObject();
}

}  // namespace desktop
