/*
 * Builds a ClientSettings from flags, an optional config file and the environment, or returns a
 * sentence saying what is wrong. ReadFlags fills a RawSettings first and ReadConfigFile then adds
 * the keys still absent, which is how flags win. ParseClientSettings turns the raw strings into
 * typed values and checks the service addresses last. The helpers that read input return an empty
 * optional on success and the reason on failure.
 */
#include "desktop/client_settings.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <set>

#include "platform/device/data_folder.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// Settings that take a value; all but "config" may also come from the config file.
const std::set<std::string> kValueFlags = {"api-url", "image-url", "chat-url", "data-dir",
                                           "push",    "server",    "now",      "config"};
// Neither "now" nor "config" is listed, so a file that sets one of them is refused with "unknown
// setting".
const std::set<std::string> kFileKeys = {"api-url",  "image-url", "chat-url",
                                         "data-dir", "push",      "server"};
// Switches take no value: "--demo=1" matches neither branch in ReadFlags and is reported as an
// unknown flag.
const std::set<std::string> kSwitches = {"demo", "driver", "virtual-time"};

struct RawSettings {
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
};

// Stripping '\r' lets files with Windows line ends parse. Text made only of blanks gives an empty
// string.
std::string Trim(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

std::optional<std::string> ReadFlags(const std::vector<std::string>& args, RawSettings& raw) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) return "unexpected argument \"" + arg + "\" (see --help)";
    std::string name = arg.substr(2);
    std::optional<std::string> value;
    // "--push=off" leaves "push=off" in `name`; the '=' is at 4, so the value is "off" and the
    // name is cut to "push".
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (kSwitches.contains(name) && !value) {
      raw.switches.insert(name);
    } else if (kValueFlags.contains(name)) {
      if (!value) {
        if (i + 1 >= args.size()) return "--" + name + " needs a value";
        // The next argument is taken as it stands, even if it begins with "--", and the loop then
        // skips it.
        value = args[++i];
      }
      // Assignment makes the last of several equal flags win.
      raw.values[name] = *value;
    } else {
      return "unknown flag --" + name + " (see --help)";
    }
  }
  return std::nullopt;
}

// Lines "key = value"; '#' starts a comment line. Keys already set by flags are kept.
std::optional<std::string> ReadConfigFile(const fs::path& path, RawSettings& raw) {
  std::ifstream in(path);
  if (!in) return "cannot read config file " + path.string();
  std::string line;
  // Blank and comment lines are counted too, so the number in an error matches the user's editor.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.starts_with('#')) continue;
    const std::string where = path.string() + ":" + std::to_string(number) + ": ";
    // Only the first '=' splits the line, so a value may contain more of them.
    const size_t eq = trimmed.find('=');
    if (eq == std::string::npos) return where + "expected \"setting = value\"";
    const std::string key = Trim(trimmed.substr(0, eq));
    if (!kFileKeys.contains(key)) return where + "unknown setting \"" + key + "\"";
    // try_emplace never overwrites: a flag beats the file, and within the file the first of two
    // equal keys wins.
    raw.values.try_emplace(key, Trim(trimmed.substr(eq + 1)));
  }
  return std::nullopt;
}

// A key that is present but empty counts as set, so the fallback is not used for it.
std::string ValueOr(const RawSettings& raw, const std::string& key, std::string fallback) {
  auto it = raw.values.find(key);
  return it == raw.values.end() ? std::move(fallback) : it->second;
}

// Our own server serves pictures beside the API: ".../api/" -> ".../images/".
std::string ImageUrlBesideApi(const std::string& api_url) {
  // An empty result makes ParseClientSettings ask for --image-url. The 4 below is the length of
  // "api/".
  if (!api_url.ends_with("api/")) return {};
  return api_url.substr(0, api_url.size() - 4) + "images/";
}

}  // namespace

// An unset variable becomes an empty string, the same as one set to nothing.
SettingsEnvironment SettingsEnvironment::FromProcess() {
  auto get = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  return {get("HOME"), get("XDG_DATA_HOME"), get("XDG_CONFIG_HOME")};
}

std::optional<platform::LocalDateTime> ParseNowSetting(const std::string& text) {
  // A text that carries its own offset is settled here and keeps that offset.
  if (auto zoned = platform::ParseIso8601(text)) return zoned;
  // No offset given: the time is local, with the offset this machine has at that time.
  auto as_utc = platform::ParseIso8601(text + "Z");
  if (!as_utc) return std::nullopt;
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(as_utc->utc));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
  const std::chrono::seconds offset(local.tm_gmtoff);
  // tm_gmtoff counts seconds east of UTC. On a machine at +05:30 the offset is 19800, so "10:00"
  // is stored as 04:30 UTC together with that offset.
  return platform::LocalDateTime{as_utc->utc - offset, offset};
}

std::variant<ClientSettings, std::string> ParseClientSettings(
    const std::vector<std::string>& args, const SettingsEnvironment& env) {
  RawSettings raw;
  if (auto reason = ReadFlags(args, raw)) return *reason;

  // A file named with --config must be readable, while the default file may be absent. Reading
  // adds keys to the map that `it` points into, which is fine because std::map insertions leave
  // iterators valid.
  if (auto it = raw.values.find("config"); it != raw.values.end()) {
    if (auto reason = ReadConfigFile(it->second, raw)) return *reason;
  } else {
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
    const fs::path config_home = fs::path(env.xdg_config_home).is_absolute()
                                     ? fs::path(env.xdg_config_home)
                                     : fs::path(env.home) / ".config";
    const fs::path default_file = config_home / "matka" / "client.conf";
    std::error_code ec;
    // Without HOME the fallback path would be relative to the current directory, so no default
    // file is read.
    if (!env.home.empty() && fs::exists(default_file, ec)) {
      if (auto reason = ReadConfigFile(default_file, raw)) return *reason;
    }
  }

  ClientSettings settings;
  settings.mode = raw.switches.contains("driver") ? RunMode::kDriver : RunMode::kWindow;
  if (raw.switches.contains("virtual-time")) {
    if (settings.mode != RunMode::kDriver) return std::string("--virtual-time needs --driver");
    settings.time = TimeSource::kVirtual;
  }
  if (auto it = raw.values.find("now"); it != raw.values.end()) {
    settings.now = ParseNowSetting(it->second);
    if (!settings.now) {
      return "--now must be an ISO-8601 time such as 2026-03-01T10:00:00 (got \"" +
             it->second + "\")";
    }
  }
  const std::string push = ValueOr(raw, "push", "local");
  if (push == "local") {
    settings.push = platform::PushMode::kLocal;
  } else if (push == "off") {
    settings.push = platform::PushMode::kOff;
  } else {
    return "--push must be local or off (got \"" + push + "\")";
  }
  // Left empty, it makes RunClientProgram look for the server beside the client's own binary.
  settings.server_binary = ValueOr(raw, "server", "");
  const std::string data_dir = ValueOr(raw, "data-dir", "");
  settings.data_dir =
      data_dir.empty()
          ? platform::DataFolder::DefaultPath(env.home.empty() ? nullptr : env.home.c_str(),
                                              env.xdg_data_home.c_str())
          : fs::path(data_dir);

  settings.urls.chat_url = ValueOr(raw, "chat-url", kDefaultChatUrl);
  if (raw.switches.contains("demo")) {
    // The test is on the merged values, so an address from the config file conflicts with --demo
    // just as a flag does.
    if (raw.values.contains("api-url") || raw.values.contains("image-url")) {
      return std::string("--demo starts its own server: drop --api-url and --image-url");
    }
    settings.server = ServerChoice::kDemo;
    // The addresses are the demo server's, known once it listens.
    if (auto reason = client::CheckBaseUrl("chat-url", settings.urls.chat_url)) return *reason;
    return settings;
  }
  settings.urls.api_url = ValueOr(raw, "api-url", "");
  if (settings.urls.api_url.empty()) {
    return std::string("no server address: pass --api-url URL (ending in api/) or --demo");
  }
  // Checked before the image address is derived from it, so an error names the setting the user
  // actually gave.
  if (auto reason = client::CheckBaseUrl("api-url", settings.urls.api_url)) return *reason;
  settings.urls.image_url = ValueOr(raw, "image-url", ImageUrlBesideApi(settings.urls.api_url));
  if (settings.urls.image_url.empty()) {
    return std::string("--image-url is needed when --api-url does not end in api/");
  }
  if (auto reason = client::CheckServiceUrls(settings.urls)) return *reason;
  return settings;
}

// This text is written by hand: a change to kValueFlags, kFileKeys or kSwitches needs a matching
// change here.
std::string ClientUsage() {
  return "usage: matka-client [--api-url URL] [--image-url URL] [--chat-url URL]\n"
         "                    [--data-dir DIR] [--config FILE] [--push local|off]\n"
         "                    [--demo [--server PATH]] [--driver [--virtual-time]]\n"
         "                    [--now ISO-8601]\n"
         "The config file holds lines \"setting = value\" for api-url, image-url, chat-url,\n"
         "data-dir, push and server; flags win over it. Without --config it is read from\n"
         "<config home>/matka/client.conf when present.\n";
}

}  // namespace desktop
