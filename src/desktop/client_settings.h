// The settings of matka-client, from its flags and an optional config file, checked once
// at start: a bad setting is refused with a one-line reason before any window opens.
//
//   auto parsed = ParseClientSettings(args, SettingsEnvironment::FromProcess());
//   if (auto* reason = std::get_if<std::string>(&parsed)) Fail(*reason);
//
// Threads: any thread; plain functions over plain values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/foundation/service_urls.h"
#include "platform/device/local_push_messaging.h"
#include "platform/runtime/date_time.h"

namespace desktop {

enum class RunMode { kWindow, kDriver };
enum class TimeSource { kReal, kVirtual };
enum class ServerChoice { kConfigured, kDemo };

struct ClientSettings {
  client::ServiceUrls urls;
  std::filesystem::path data_dir;
  ServerChoice server = ServerChoice::kConfigured;
  RunMode mode = RunMode::kWindow;
  TimeSource time = TimeSource::kReal;
  // Where the wall clock starts; nothing means the system clock.
  std::optional<platform::LocalDateTime> now;
  platform::PushMode push = platform::PushMode::kLocal;
  // The matka-server program for --demo; empty means the one beside matka-client.
  std::filesystem::path server_binary;
};

// What the defaults depend on, so tests need not touch the process environment.
struct SettingsEnvironment {
  std::string home;
  std::string xdg_data_home;
  std::string xdg_config_home;

  static SettingsEnvironment FromProcess();
};

// The default chat link: the click-to-chat address that takes a phone number as its path.
inline constexpr char kDefaultChatUrl[] = "https://wa.me/";

// `args` without the program name. Flags win over the config file given by
// --config FILE, or else "<config home>/matka/client.conf" when that file exists.
std::variant<ClientSettings, std::string> ParseClientSettings(
    const std::vector<std::string>& args, const SettingsEnvironment& env);

// An ISO 8601 time as ParseIso8601 reads it; without an offset the time is local.
std::optional<platform::LocalDateTime> ParseNowSetting(const std::string& text);

// The usage text printed by --help.
std::string ClientUsage();

}  // namespace desktop
