/*
 * Checks how command-line flags and a config file become client settings, or a reason text when
 * they are refused. Parse gives the parser the same fixed environment in each test, and ReasonOf
 * reduces a result to its reason. The tests go from accepted flags through refusals to file input,
 * and end with the parser for the --now time.
 */
#include "desktop/client_settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// The first value is the home folder, from which the demo test's expected data folder is built.
const SettingsEnvironment kEnv{"/home/u", "", "/nonexistent-config-home"};

std::variant<ClientSettings, std::string> Parse(std::vector<std::string> args) {
  return ParseClientSettings(args, kEnv);
}

// Accepted settings give an empty string, so an unexpected success fails both the search for a
// reason part and the exact comparisons below.
std::string ReasonOf(std::vector<std::string> args) {
  auto parsed = Parse(std::move(args));
  return std::holds_alternative<std::string>(parsed) ? std::get<std::string>(parsed) : "";
}

// Flags that name a server produce its three addresses, the image address beside the API.
TEST(ClientSettingsTest, ApiUrlFillsTheOtherAddresses) {
  // One flag takes its value from the next argument and the other after an equals sign, so both
  // spellings are covered.
  auto parsed = Parse({"--api-url", "https://op.example/api/", "--data-dir=/tmp/d"});
  // The streamed std::get runs only when the assertion fails, which is when the variant does hold
  // a string; otherwise it would throw.
  ASSERT_TRUE(std::holds_alternative<ClientSettings>(parsed)) << std::get<std::string>(parsed);
  const ClientSettings& s = std::get<ClientSettings>(parsed);
  // The image address is derived by swapping the final api/ for images/. An address ending in /v1/
  // gives nothing to swap and is refused in the table below.
  EXPECT_EQ(s.urls.image_url, "https://op.example/images/");
  EXPECT_EQ(s.urls.chat_url, kDefaultChatUrl);
  EXPECT_EQ(s.data_dir, "/tmp/d");
  EXPECT_EQ(s.mode, RunMode::kWindow);
  EXPECT_EQ(s.server, ServerChoice::kConfigured);
}

// With no data folder given the app keeps its data under the user's data home.
TEST(ClientSettingsTest, DemoDefaultsToTheDataHome) {
  auto parsed = Parse({"--demo", "--driver", "--virtual-time", "--now", "2026-03-01T10:00:00Z"});
  ASSERT_TRUE(std::holds_alternative<ClientSettings>(parsed)) << std::get<std::string>(parsed);
  const ClientSettings& s = std::get<ClientSettings>(parsed);
  EXPECT_EQ(s.server, ServerChoice::kDemo);
  EXPECT_EQ(s.data_dir, "/home/u/.local/share/matka");
  EXPECT_EQ(s.time, TimeSource::kVirtual);
  ASSERT_TRUE(s.now);
  // 11:00 at +01:00 is 10:00 UTC, the same instant as the flag's value. Only utc is compared
  // because the offsets differ.
  EXPECT_EQ(s.now->utc, ParseNowSetting("2026-03-01T11:00:00+01:00")->utc);
}

// Each bad setting is refused with a reason that names it.
TEST(ClientSettingsTest, BadSettingsAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* reason_part;
  } cases[] = {
      {"no server", {}, "no server address"},
      {"plain http elsewhere", {"--api-url", "http://op.example/api/"}, "must use https"},
      {"no trailing slash", {"--api-url", "https://op.example/api"}, "must end with"},
      {"unknown flag", {"--colour", "red"}, "unknown flag --colour"},
      {"missing value", {"--api-url"}, "--api-url needs a value"},
      {"virtual time in window", {"--demo", "--virtual-time"}, "--virtual-time needs --driver"},
      {"bad now", {"--demo", "--now", "tomorrow"}, "--now must be an ISO-8601 time"},
      {"bad push", {"--demo", "--push", "remote"}, "--push must be local or off"},
      {"demo with address", {"--demo", "--api-url", "https://a/api/"}, "--demo starts its own"},
      {"image url needed", {"--api-url", "https://op.example/v1/"}, "--image-url is needed"},
      {"bad chat url", {"--demo", "--chat-url", "wa.me/"}, "chat-url must start with https://"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(ReasonOf(c.args).find(c.reason_part), std::string::npos)
        << c.name << ": " << ReasonOf(c.args);
  }
}

// A config file supplies settings, flags override it, and a bad line is reported by number.
TEST(ClientSettingsTest, ConfigFileIsReadAndFlagsWin) {
  const fs::path file = fs::temp_directory_path() / ("matka-conf-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement, so the text is on disk before Parse
  // reads it.
  std::ofstream(file) << "# operator\napi-url = https://op.example/api/\n"
                         "chat-url = https://chat.example/\ndata-dir = /tmp/from-file\n";
  // Both sources set data-dir and only the file sets chat-url, which shows that a flag replaces
  // its own setting and leaves the others.
  auto parsed = Parse({"--config", file.string(), "--data-dir", "/tmp/from-flag"});
  ASSERT_TRUE(std::holds_alternative<ClientSettings>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<ClientSettings>(parsed).urls.chat_url, "https://chat.example/");
  EXPECT_EQ(std::get<ClientSettings>(parsed).data_dir, "/tmp/from-flag");

  std::ofstream(file) << "api-url = https://op.example/api/\nthemes = dark\n";
  EXPECT_EQ(ReasonOf({"--config", file.string()}), file.string() + ":2: unknown setting \"themes\"");
  fs::remove(file);
  EXPECT_EQ(ReasonOf({"--config", file.string()}), "cannot read config file " + file.string());
}

// A time without an offset is local; a malformed one is no time.
TEST(ParseNowSettingTest, ReadsLocalAndZonedTimes) {
  const auto zoned = ParseNowSetting("2026-03-01T10:00:00+05:30");
  ASSERT_TRUE(zoned);
  EXPECT_EQ(zoned->utc_offset, std::chrono::minutes(330));
  const auto local = ParseNowSetting("2026-03-01T10:00:00");
  ASSERT_TRUE(local);
  // The offset depends on the machine's time zone, so only the first 19 characters, date through
  // seconds, are compared.
  EXPECT_EQ(platform::FormatIso8601(*local).substr(0, 19), "2026-03-01T10:00:00");
  for (const char* bad : {"", "2026-13-01T00:00:00", "2026-03-01", "tomorrow"}) {
    EXPECT_FALSE(ParseNowSetting(bad)) << bad;
  }
}

}  // namespace
}  // namespace desktop
