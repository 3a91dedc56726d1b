// A widget node as the driver reports it: name, type, own and inherited active flags,
// and the fields of its kind (text, colour, toggle state, drop-down value and options,
// scroll position), optionally with its children nested.
//
//   JsonWriter writer;
//   WriteNode(writer, *screen.Find("LoginPanel"), NodeChildren::kNested);
//
// Threads: UI thread only.
#pragma once

#include "platform/json/json_writer.h"
#include "platform/ui/node.h"

namespace desktop {

enum class NodeChildren { kLeftOut, kNested };

void WriteNode(platform::json::JsonWriter& writer, platform::ui::Node& node,
               NodeChildren children);

}  // namespace desktop
