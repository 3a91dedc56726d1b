#include "desktop/driver.h"

#include <simdjson.h>

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <thread>

#include "client/foundation/endpoints.h"
#include "client/foundation/store_keys.h"
#include "desktop/node_json.h"
#include "desktop/qt_renderer.h"
#include "platform/json/json_writer.h"
#include "platform/prefs/prefs_value.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace desktop {

namespace {

using platform::json::JsonWriter;
using platform::ui::InputResult;
using platform::ui::Node;

constexpr char kMask[] = "***";
constexpr double kDefaultSettleSeconds = 10;

// A failed command: its one-line reason.
struct Refusal {
  std::string error;
};

std::string ErrorReply(std::string_view error) {
  JsonWriter writer;
  writer.BeginObject().Key("ok").Bool(false).Key("error").String(error).EndObject();
  return writer.TakeText();
}

// Fields that hold secrets whatever the endpoint's token field is.
const std::set<std::string_view, std::less<>> kSecretFieldNames = {
    "password", "newpassword", "oldPass", "NewPass", "otpver", "Forgetotp", "firebaseKey"};

}  // namespace

bool IsSecretField(std::string_view endpoint, std::string_view name) {
  if (kSecretFieldNames.contains(name)) return true;
  // "registerotp.php" sends the one-time reference in "tokenver".
  if (endpoint == client::endpoint::kRegisterOtp && name == "tokenver") return true;
  const client::Endpoint* row = client::EndpointNamed(endpoint);
  return row != nullptr && !row->token_field.empty() && row->token_field == name;
}

// One parsed command line with typed access to its fields.
struct Driver::Command {
  simdjson::dom::element root;
  std::string cmd;

  std::optional<std::string> String(const char* key) const {
    std::string_view value;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return std::string(value);
  }
  std::optional<double> Number(const char* key) const {
    double value = 0;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
  }
  std::optional<bool> Bool(const char* key) const {
    bool value = false;
    if (root[key].get(value) != simdjson::SUCCESS) return std::nullopt;
    return value;
  }
  bool Has(const char* key) const { return root[key].error() == simdjson::SUCCESS; }
};

Driver::Driver(DriverServices services)
    : services_(std::move(services)), last_real_frame_(std::chrono::steady_clock::now()) {
  app_ = services_.make_app();
  app_->Open();
}

Driver::~Driver() {
  if (services_.renderer != nullptr) services_.renderer->Render(nullptr);
}

std::string Driver::Handle(std::string_view line) {
  simdjson::dom::parser parser;
  Command command;
  if (parser.parse(line.data(), line.size()).get(command.root) != simdjson::SUCCESS ||
      !command.root.is_object()) {
    return ErrorReply("not a JSON object");
  }
  std::string_view cmd;
  if (command.root["cmd"].get(cmd) != simdjson::SUCCESS) return ErrorReply("missing \"cmd\"");
  command.cmd = std::string(cmd);
  return Dispatch(command);
}

void Driver::Advance(double seconds) {
  if (services_.time == TimeSource::kVirtual) {
    double left = seconds;
    while (left > 1e-9) {
      const double step = std::min(left, kVirtualFrameSeconds);
      services_.manual_clock->Advance(step);
      app_->Tick(step);
      left -= step;
    }
    // Zero-length advance still runs one frame, so replies that arrived are handled.
    if (seconds <= 1e-9) app_->Tick(0);
    return;
  }
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(seconds));
  do {
    RealFrame();
    services_.wait_for_network(std::chrono::milliseconds(16));
  } while (std::chrono::steady_clock::now() < end);
}

void Driver::RealFrame() {
  const auto now = std::chrono::steady_clock::now();
  const double dt = std::chrono::duration<double>(now - last_real_frame_).count();
  last_real_frame_ = now;
  if (services_.manual_clock != nullptr) services_.manual_clock->Advance(dt);
  app_->Tick(dt);
}

bool Driver::Settle(double timeout_seconds) {
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(timeout_seconds));
  while (true) {
    if (services_.time == TimeSource::kVirtual) {
      app_->Tick(0);
    } else {
      RealFrame();
    }
    if (app_->loop().IsIdle()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    services_.wait_for_network(std::chrono::milliseconds(10));
  }
}

void Driver::Restart() {
  // The renderer holds pointers into the old screen: it lets go first.
  if (services_.renderer != nullptr) services_.renderer->Render(nullptr);
  app_.reset();
  app_ = services_.make_app();
  app_->Open();
}

std::string Driver::Dispatch(const Command& command) {
  JsonWriter writer;
  writer.BeginObject().Key("ok").Bool(true);
  platform::ui::Screen* screen = app_->host().current();
  const std::string& cmd = command.cmd;

  // The node a command names; the reason when there is none.
  auto find = [&](bool required) -> std::variant<Node*, Refusal> {
    const std::optional<std::string> path = command.String("path");
    if (!path && required) return Refusal{"missing \"path\""};
    if (screen == nullptr) return Refusal{"no screen is loaded"};
    Node* node = screen->Find(path.value_or(""));
    if (node == nullptr) return Refusal{"no node at \"" + path.value_or("") + "\""};
    return node;
  };
  // The node as kind T, or why not.
  auto find_as = [&]<typename T>(T*& out) -> std::optional<std::string> {
    auto found = find(true);
    if (auto* refusal = std::get_if<Refusal>(&found)) return refusal->error;
    Node* node = std::get<Node*>(found);
    if (node->kind() != T::kKind) {
      return "\"" + node->name() + "\" is a " + std::string(platform::ui::KindName(node->kind())) +
             ", not a " + std::string(platform::ui::KindName(T::kKind));
    }
    out = static_cast<T*>(node);
    return std::nullopt;
  };
  auto input_reply = [&](InputResult result) {
    if (result != InputResult::kAccepted) {
      return ErrorReply(cmd + " refused: " + std::string(platform::ui::InputResultText(result)));
    }
    writer.EndObject();
    return writer.TakeText();
  };

  if (cmd == "screen") {
    writer.Key("screen").String(app_->host().current_name());
  } else if (cmd == "tree" || cmd == "get") {
    auto found = find(cmd == "get");
    if (auto* refusal = std::get_if<Refusal>(&found)) return ErrorReply(refusal->error);
    writer.Key("node");
    WriteNode(writer, *std::get<Node*>(found),
              cmd == "tree" ? NodeChildren::kNested : NodeChildren::kLeftOut);
  } else if (cmd == "tap") {
    platform::ui::Button* button = nullptr;
    if (auto error = find_as(button)) return ErrorReply(*error);
    return input_reply(button->Press());
  } else if (cmd == "type" || cmd == "set") {
    platform::ui::TextField* field = nullptr;
    if (auto error = find_as(field)) return ErrorReply(*error);
    const std::optional<std::string> text = command.String("text");
    if (!text) return ErrorReply("missing \"text\"");
    return input_reply(cmd == "type" ? field->UserType(*text) : field->UserSet(*text));
  } else if (cmd == "toggle") {
    platform::ui::Toggle* toggle = nullptr;
    if (auto error = find_as(toggle)) return ErrorReply(*error);
    const std::optional<bool> on = command.Bool("on");
    if (!on) return ErrorReply("missing \"on\"");
    return input_reply(toggle->UserToggle(*on));
  } else if (cmd == "select") {
    platform::ui::Dropdown* dropdown = nullptr;
    if (auto error = find_as(dropdown)) return ErrorReply(*error);
    const std::optional<double> index = command.Number("index");
    if (!index || *index != std::floor(*index)) return ErrorReply("missing whole \"index\"");
    return input_reply(dropdown->UserSelect(static_cast<int>(*index)));
  } else if (cmd == "scroll") {
    platform::ui::ScrollView* view = nullptr;
    if (auto error = find_as(view)) return ErrorReply(*error);
    const std::optional<double> x = command.Number("x");
    const std::optional<double> y = command.Number("y");
    if (!x || !y) return ErrorReply("missing \"x\" or \"y\"");
    return input_reply(view->UserScroll(*x, *y));
  } else if (cmd == "back") {
    app_->host().PressBack();
    // The key is read during the next frame; that frame moves no virtual time.
    app_->Tick(0);
  } else if (cmd == "advance") {
    const std::optional<double> seconds = command.Number("seconds");
    if (!seconds || *seconds < 0 || !std::isfinite(*seconds)) {
      return ErrorReply("\"seconds\" must be a number >= 0");
    }
    Advance(*seconds);
  } else if (cmd == "settle") {
    const double timeout = command.Number("timeout").value_or(kDefaultSettleSeconds);
    if (!(timeout >= 0) || !std::isfinite(timeout)) return ErrorReply("bad \"timeout\"");
    if (!Settle(timeout)) {
      return ErrorReply("not settled within " + std::to_string(timeout) + " s");
    }
  } else if (cmd == "prefs") {
    writer.Key("prefs").BeginObject();
    for (const platform::PrefsEntry& entry : app_->prefs().Snapshot()) {
      const platform::PrefsType type = platform::TypeOf(entry.value);
      writer.Key(entry.key).BeginObject().Key("type").String(platform::PrefsTypeName(type));
      writer.Key("value");
      if (entry.key == client::keys::kToken) {
        writer.String(kMask);
      } else if (auto* text = std::get_if<std::string>(&entry.value)) {
        writer.String(*text);
      } else if (auto* number = std::get_if<std::int32_t>(&entry.value)) {
        writer.Int(*number);
      } else {
        writer.Float(std::get<float>(entry.value));
      }
      writer.EndObject();
    }
    writer.EndObject();
  } else if (cmd == "prefs-set") {
    const std::optional<std::string> key = command.String("key");
    const std::optional<std::string> type_name = command.String("type");
    if (!key || !type_name) return ErrorReply("missing \"key\" or \"type\"");
    const std::optional<platform::PrefsType> type = platform::PrefsTypeFromName(*type_name);
    if (!type) return ErrorReply("\"type\" must be string, int or float");
    if (*type == platform::PrefsType::kString) {
      const std::optional<std::string> value = command.String("value");
      if (!value) return ErrorReply("\"value\" must be a string");
      app_->prefs().SetString(*key, *value);
    } else {
      const std::optional<double> value = command.Number("value");
      if (!value) return ErrorReply("\"value\" must be a number");
      if (*type == platform::PrefsType::kInt) {
        if (*value != std::floor(*value) || *value < std::numeric_limits<std::int32_t>::min() ||
            *value > std::numeric_limits<std::int32_t>::max()) {
          return ErrorReply("\"value\" must be a 32-bit integer");
        }
        app_->prefs().SetInt(*key, static_cast<std::int32_t>(*value));
      } else {
        app_->prefs().SetFloat(*key, static_cast<float>(*value));
      }
    }
  } else if (cmd == "restart") {
    Restart();
  } else if (cmd == "log") {
    const double since = command.Number("since").value_or(0);
    if (since < 0 || since != std::floor(since)) return ErrorReply("bad \"since\"");
    writer.Key("lines").BeginArray();
    for (const platform::MemoryLogLine& entry :
         services_.log->LinesSince(static_cast<std::uint64_t>(since))) {
      writer.BeginObject()
          .Key("i").Int(static_cast<std::int64_t>(entry.index))
          .Key("level").String(platform::LogLevelName(entry.level))
          .Key("text").String(entry.text)
          .EndObject();
    }
    writer.EndArray();
  } else if (cmd == "requests") {
    const std::string token = app_->prefs().GetString(client::keys::kToken);
    writer.Key("requests").BeginArray();
    for (const SentRequest& sent : *services_.requests) {
      writer.BeginObject()
          .Key("method").String(sent.method == platform::HttpMethod::kGet ? "GET" : "POST")
          .Key("endpoint").String(sent.endpoint)
          .Key("fields").BeginArray();
      for (const platform::FormField& field : sent.fields) {
        const bool secret = IsSecretField(sent.endpoint, field.name) ||
                            (!token.empty() && field.value == token);
        writer.BeginArray().String(field.name).String(secret ? kMask : field.value).EndArray();
      }
      writer.EndArray().EndObject();
    }
    writer.EndArray();
  } else if (cmd == "screenshot") {
    const std::optional<std::string> file = command.String("file");
    if (!file || file->empty()) return ErrorReply("missing \"file\"");
    if (services_.renderer == nullptr) return ErrorReply("no renderer in this program");
    services_.renderer->Render(screen);
    QCoreApplication::processEvents();
    const QImage image = services_.renderer->Grab();
    if (!image.save(QString::fromStdString(*file), "PNG")) {
      return ErrorReply("cannot write " + *file);
    }
  } else if (cmd == "quit") {
    quit_requested_ = true;
  } else {
    return ErrorReply("unknown command \"" + cmd + "\"");
  }
  writer.EndObject();
  return writer.TakeText();
}

}  // namespace desktop
