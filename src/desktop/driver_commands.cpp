// The driver's commands: each reads its fields, acts on the app and writes its answer.
#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <limits>
#include <map>

#include "client/foundation/endpoints.h"
#include "client/foundation/store_keys.h"
#include "desktop/driver_command.h"
#include "desktop/node_json.h"
#include "desktop/qt_renderer.h"
#include "platform/json/json_writer.h"
#include "platform/prefs/prefs_value.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace desktop {

namespace {

using platform::json::JsonWriter;
using platform::ui::InputResult;
using platform::ui::Node;

// Stands in for a secret value in the `prefs` and `requests` answers, so a script can see that the
// entry or field is there without learning its content.
constexpr char kMask[] = "***";
constexpr double kDefaultSettleSeconds = 10;

// {"ok":true} with the fields `write` adds.
template <typename Write>
std::string OkReply(Write&& write) {
  // `write` runs while the outer object is open, after "ok". It must close each array and object
  // it begins, or the EndObject below would close the wrong level.
  JsonWriter writer;
  writer.BeginObject().Key("ok").Bool(true);
  write(writer);
  writer.EndObject();
  return writer.TakeText();
}

std::string OkReply() {
  return OkReply([](JsonWriter&) {});
}

// The answer to a user-input command: accepted, or refused as the widget refused it.
std::string InputReply(const std::string& cmd, InputResult result) {
  if (result == InputResult::kAccepted) return OkReply();
  return ErrorReply(cmd + " refused: " + std::string(platform::ui::InputResultText(result)));
}

bool IsWhole(double value) { return std::isfinite(value) && value == std::floor(value); }

// Whether the whole number `value` converts to Int. Both bounds are exact doubles: the
// lowest is zero or minus a power of two, and one past the highest is a power of two.
template <typename Int>
bool FitsIn(double value) {
  // For a 32-bit int the bounds are -2147483648 and 2^31, so 2147483647 fits and 2147483648 does
  // not. The upper test is strict and avoids max(): the highest 64-bit value has no exact double
  // and would round up to 2^64, letting a value through that the cast cannot hold.
  return value >= static_cast<double>(std::numeric_limits<Int>::min()) &&
         value < std::ldexp(1.0, std::numeric_limits<Int>::digits);
}

}  // namespace

std::string ErrorReply(std::string_view error) {
  JsonWriter writer;
  writer.BeginObject().Key("ok").Bool(false).Key("error").String(error).EndObject();
  return writer.TakeText();
}

// Finds the handler by exact, case-sensitive name. Two pairs share one: "tree" with "get" and
// "type" with "set"; those handlers look at `cmd` again to tell which was asked. A new command
// needs a row here as well as its method.
std::string Driver::Dispatch(const Command& command) {
  using Handler = std::string (Driver::*)(const Command&);
  static const std::map<std::string, Handler, std::less<>> kHandlers = {
      {"screen", &Driver::RunScreen},     {"tree", &Driver::RunTree},
      {"get", &Driver::RunTree},          {"tap", &Driver::RunTap},
      {"type", &Driver::RunTextInput},    {"set", &Driver::RunTextInput},
      {"toggle", &Driver::RunToggle},     {"select", &Driver::RunSelect},
      {"scroll", &Driver::RunScroll},     {"back", &Driver::RunBack},
      {"advance", &Driver::RunAdvance},   {"settle", &Driver::RunSettle},
      {"prefs", &Driver::RunPrefs},       {"prefs-set", &Driver::RunPrefsSet},
      {"restart", &Driver::RunRestart},   {"log", &Driver::RunLog},
      {"requests", &Driver::RunRequests}, {"screenshot", &Driver::RunScreenshot},
      {"pick", &Driver::RunPick},         {"quit", &Driver::RunQuit},
  };
  auto it = kHandlers.find(command.cmd);
  if (it == kHandlers.end()) return ErrorReply("unknown command \"" + command.cmd + "\"");
  return (this->*(it->second))(command);
}

// Resolves the path against the screen that is current now. The node belongs to that screen, so a
// handler must use the pointer before it runs a frame or restarts the app, either of which may
// replace the screen. A "path" that is not a string counts as missing, while an empty string
// counts as given.
std::variant<Node*, std::string> Driver::Target(const Command& command, bool path_required) {
  const std::optional<std::string> path = command.String("path");
  if (!path && path_required) return std::string("missing \"path\"");
  platform::ui::Screen* screen = app_->host().current();
  if (screen == nullptr) return std::string("no screen is loaded");
  Node* node = screen->Find(path.value_or(""));
  if (node == nullptr) return "no node at \"" + path.value_or("") + "\"";
  return node;
}

template <typename T>
std::variant<T*, std::string> Driver::TargetAs(const Command& command) {
  auto found = Target(command, true);
  if (auto* error = std::get_if<std::string>(&found)) return *error;
  Node* node = std::get<Node*>(found);
  // The kind tag is the only check before the static_cast; a node whose kind() did not match its
  // real class would make the cast undefined. The refusal names both kinds, so a script can see
  // what it hit.
  if (node->kind() != T::kKind) {
    return "\"" + node->name() + "\" is a " + std::string(platform::ui::KindName(node->kind())) +
           ", not a " + std::string(platform::ui::KindName(T::kKind));
  }
  return static_cast<T*>(node);
}

std::string Driver::RunScreen(const Command&) {
  return OkReply([this](JsonWriter& w) { w.Key("screen").String(app_->host().current_name()); });
}

// "tree" may leave out the path and writes the node with its descendants; "get" needs a path and
// leaves the children out.
std::string Driver::RunTree(const Command& command) {
  const bool whole_tree = command.cmd == "tree";
  auto found = Target(command, !whole_tree);
  if (auto* error = std::get_if<std::string>(&found)) return ErrorReply(*error);
  return OkReply([&](JsonWriter& w) {
    w.Key("node");
    WriteNode(w, *std::get<Node*>(found), whole_tree ? NodeChildren::kNested : NodeChildren::kLeftOut);
  });
}

// Presses the button but runs no frame. Whatever the press leaves for a later frame happens at the
// next command that runs one, such as `advance` or `settle`.
std::string Driver::RunTap(const Command& command) {
  auto button = TargetAs<platform::ui::Button>(command);
  if (auto* error = std::get_if<std::string>(&button)) return ErrorReply(*error);
  return InputReply(command.cmd, std::get<platform::ui::Button*>(button)->Press());
}

std::string Driver::RunTextInput(const Command& command) {
  auto found = TargetAs<platform::ui::TextField>(command);
  if (auto* error = std::get_if<std::string>(&found)) return ErrorReply(*error);
  // The node is checked first, so a bad path is reported even when "text" is missing too. An empty
  // string is valid text and reaches the field.
  const std::optional<std::string> text = command.String("text");
  if (!text) return ErrorReply("missing \"text\"");
  platform::ui::TextField& field = *std::get<platform::ui::TextField*>(found);
  return InputReply(command.cmd, command.cmd == "type" ? field.UserType(*text) : field.UserSet(*text));
}

std::string Driver::RunToggle(const Command& command) {
  auto toggle = TargetAs<platform::ui::Toggle>(command);
  if (auto* error = std::get_if<std::string>(&toggle)) return ErrorReply(*error);
  // "on" is the state wanted, not a request to flip, and must be a JSON boolean: 1 or "true" is
  // answered as missing.
  const std::optional<bool> on = command.Bool("on");
  if (!on) return ErrorReply("missing \"on\"");
  return InputReply(command.cmd, std::get<platform::ui::Toggle*>(toggle)->UserToggle(*on));
}

std::string Driver::RunSelect(const Command& command) {
  auto dropdown = TargetAs<platform::ui::Dropdown>(command);
  if (auto* error = std::get_if<std::string>(&dropdown)) return ErrorReply(*error);
  const std::optional<double> index = command.Number("index");
  // Numbers arrive as doubles, so 2 and 2.0 both select index 2 and 2.5 is refused. The range test
  // must come before the cast, since converting 3000000000 to int is undefined. A negative index
  // passes both tests and is left to the dropdown to judge.
  if (!index || !IsWhole(*index)) return ErrorReply("missing whole \"index\"");
  if (!FitsIn<int>(*index)) return ErrorReply("\"index\" must be a 32-bit integer");
  return InputReply(command.cmd, std::get<platform::ui::Dropdown*>(dropdown)->UserSelect(
                                     static_cast<int>(*index)));
}

std::string Driver::RunScroll(const Command& command) {
  auto view = TargetAs<platform::ui::ScrollView>(command);
  if (auto* error = std::get_if<std::string>(&view)) return ErrorReply(*error);
  const std::optional<double> x = command.Number("x");
  const std::optional<double> y = command.Number("y");
  // Both axes are required, even to scroll along one; a missing one is not read as 0 or as "leave
  // unchanged".
  if (!x || !y) return ErrorReply("missing \"x\" or \"y\"");
  return InputReply(command.cmd, std::get<platform::ui::ScrollView*>(view)->UserScroll(*x, *y));
}

std::string Driver::RunBack(const Command&) {
  app_->host().PressBack();
  // The key is read during the next frame; that frame moves no virtual time.
  app_->Tick(0);
  return OkReply();
}

std::string Driver::RunAdvance(const Command& command) {
  const std::optional<double> seconds = command.Number("seconds");
  // These limits keep the frame loop in Advance finite: infinity would never run down. The longest
  // wait allowed, 86400 s, is 1728000 frames of virtual time. Zero is allowed and runs one frame.
  if (!seconds || *seconds < 0 || !std::isfinite(*seconds)) {
    return ErrorReply("\"seconds\" must be a number >= 0");
  }
  if (*seconds > kMaxWaitSeconds) return ErrorReply("\"seconds\" must be at most 86400");
  Advance(*seconds);
  return OkReply();
}

std::string Driver::RunSettle(const Command& command) {
  // A "timeout" that is absent or not a number falls back to 10 s instead of being refused. A
  // failure then reads "not settled within 10.000000 s", as to_string writes six decimals.
  const double timeout = command.Number("timeout").value_or(kDefaultSettleSeconds);
  if (!(timeout >= 0) || !std::isfinite(timeout)) return ErrorReply("bad \"timeout\"");
  if (timeout > kMaxWaitSeconds) return ErrorReply("\"timeout\" must be at most 86400");
  if (!Settle(timeout)) return ErrorReply("not settled within " + std::to_string(timeout) + " s");
  return OkReply();
}

std::string Driver::RunPrefs(const Command&) {
  return OkReply([this](JsonWriter& w) {
    w.Key("prefs").BeginObject();
    for (const platform::PrefsEntry& entry : app_->prefs().Snapshot()) {
      w.Key(entry.key).BeginObject();
      w.Key("type").String(platform::PrefsTypeName(platform::TypeOf(entry.value)));
      w.Key("value");
      // The token is masked by its key before its value is looked at, so the answer is the same
      // whether it is empty or set. Its "type" is still the real one.
      if (entry.key == client::keys::kToken) {
        w.String(kMask);
      } else if (auto* text = std::get_if<std::string>(&entry.value)) {
        w.String(*text);
      } else if (auto* number = std::get_if<std::int32_t>(&entry.value)) {
        w.Int(*number);
      } else {
        // Relies on string, int and float being the only stored types: with a fourth, std::get
        // would throw here, so a new type needs its own branch above.
        w.Float(std::get<float>(entry.value));
      }
      w.EndObject();
    }
    w.EndObject();
  });
}

std::string Driver::RunPrefsSet(const Command& command) {
  const std::optional<std::string> key = command.String("key");
  const std::optional<std::string> type_name = command.String("type");
  if (!key || !type_name) return ErrorReply("missing \"key\" or \"type\"");
  const std::optional<platform::PrefsType> type = platform::PrefsTypeFromName(*type_name);
  if (!type) return ErrorReply("\"type\" must be string, int or float");
  // "type" decides both how "value" is read and which setter stores it, with no conversion between
  // text and numbers: type "int" with value "5" is refused, and so is type "string" with value 5.
  if (*type == platform::PrefsType::kString) {
    const std::optional<std::string> value = command.String("value");
    if (!value) return ErrorReply("\"value\" must be a string");
    app_->prefs().SetString(*key, *value);
    return OkReply();
  }
  const std::optional<double> value = command.Number("value");
  if (!value) return ErrorReply("\"value\" must be a number");
  if (*type == platform::PrefsType::kFloat) {
    // Converting a double beyond the float range is undefined, so 1e39 is refused first. Within
    // the range the value is rounded to the nearest floats' precision, so 0.1 may read back
    // slightly different.
    if (std::fabs(*value) > std::numeric_limits<float>::max()) {
      return ErrorReply("\"value\" is out of the float range");
    }
    app_->prefs().SetFloat(*key, static_cast<float>(*value));
    return OkReply();
  }
  // 7 and 7.0 are both stored as the integer 7; 7.5 and 2147483648 are refused, not rounded or
  // clamped.
  if (!IsWhole(*value) || !FitsIn<std::int32_t>(*value)) {
    return ErrorReply("\"value\" must be a 32-bit integer");
  }
  app_->prefs().SetInt(*key, static_cast<std::int32_t>(*value));
  return OkReply();
}

std::string Driver::RunRestart(const Command&) {
  Restart();
  return OkReply();
}

std::string Driver::RunLog(const Command& command) {
  // Without a numeric "since" the listing starts from index 0. Each line carries its own index as
  // "i", so a script can work out where its next call should start.
  const double since = command.Number("since").value_or(0);
  if (since < 0 || !IsWhole(since)) return ErrorReply("bad \"since\"");
  if (!FitsIn<std::uint64_t>(since)) return ErrorReply("\"since\" is out of range");
  return OkReply([&](JsonWriter& w) {
    w.Key("lines").BeginArray();
    for (const platform::MemoryLogLine& line :
         services_.log->LinesSince(static_cast<std::uint64_t>(since))) {
      w.BeginObject();
      w.Key("i").Int(static_cast<std::int64_t>(line.index));
      w.Key("level").String(platform::LogLevelName(line.level));
      w.Key("text").String(line.text);
      w.EndObject();
    }
    w.EndArray();
  });
}

std::string Driver::RunRequests(const Command&) {
  // A field that carries the stored token is masked whatever its name.
  const std::string token = app_->prefs().GetString(client::keys::kToken);
  return OkReply([&](JsonWriter& w) {
    w.Key("requests").BeginArray();
    for (const platform::SentRequest& sent : *services_.requests) {
      w.BeginObject();
      w.Key("method").String(sent.method == platform::HttpMethod::kGet ? "GET" : "POST");
      w.Key("endpoint").String(sent.endpoint);
      w.Key("fields").BeginArray();
      for (const platform::FormField& field : sent.fields) {
        // Without the empty test, a signed-out app, whose token is empty, would have each of its
        // empty fields shown as masked.
        const bool secret = client::IsSecretField(sent.endpoint, field.name) ||
                            (!token.empty() && field.value == token);
        // Fields are written as [name, value] pairs rather than object keys, which keeps their
        // order and any repeated names.
        w.BeginArray().String(field.name).String(secret ? kMask : field.value).EndArray();
      }
      w.EndArray();
      w.EndObject();
    }
    w.EndArray();
  });
}

std::string Driver::RunScreenshot(const Command& command) {
  const std::optional<std::string> file = command.String("file");
  if (!file || file->empty()) return ErrorReply("missing \"file\"");
  if (services_.renderer == nullptr) return ErrorReply("no renderer in this program");
  // The driver's frames do not draw, so the screen is rendered here on demand. Handling the
  // pending Qt events next lets queued layout and paint work finish before the picture is taken.
  services_.renderer->Render(app_->host().current());
  QCoreApplication::processEvents();
  const QImage image = services_.renderer->Grab();
  if (!image.save(QString::fromStdString(*file), "PNG")) return ErrorReply("cannot write " + *file);
  return OkReply();
}

std::string Driver::RunPick(const Command& command) {
  const std::optional<std::string> file = command.String("file");
  if (!file) return ErrorReply("missing \"file\"");
  if (services_.gallery == nullptr) return ErrorReply("no gallery in this program");
  // An empty file is the user closing the picker without a choice.
  services_.gallery->Push(file->empty()
                              ? platform::GalleryPick{platform::PickOutcome::kCancelled, {}}
                              : platform::GalleryPick{platform::PickOutcome::kPicked, *file});
  return OkReply();
}

std::string Driver::RunQuit(const Command&) {
  // Only raises the flag, so this command still gets its answer; whoever calls Handle reads
  // quit_requested() afterwards and ends the loop.
  quit_requested_ = true;
  return OkReply();
}

}  // namespace desktop
