#include "platform/prefs/prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <sstream>

#include "platform/log/log.h"
#include "platform/log/memory_sink.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::Prefs;
using platform::PrefsEntry;
using platform::WriteFault;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr auto kBound = std::chrono::seconds(10);

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Holds the writer inside its first file write until the test releases it.
class WriterGate {
 public:
  explicit WriterGate(Prefs& prefs) : prefs_(prefs), release_(released_.get_future().share()) {
    prefs.SetBeforeRenameHookForTesting([this, release = release_] {
      if (calls_++ == 0) {
        entered_.set_value();
        release.wait_for(kBound);
      }
      return WriteFault::kNone;
    });
  }
  ~WriterGate() { prefs_.SetBeforeRenameHookForTesting(nullptr); }

  bool WaitUntilWriting() {
    return entered_.get_future().wait_for(kBound) == std::future_status::ready;
  }
  void Release() { released_.set_value(); }

 private:
  Prefs& prefs_;
  std::atomic<int> calls_{0};
  std::promise<void> entered_;
  std::promise<void> released_;
  std::shared_future<void> release_;
};

// Values written by one store are read back by a new store on the same file, types kept.
TEST(PrefsTest, ValuesSurviveReopenWithTheirTypes) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  const std::string text = "\xe2\x82\xb9 \"quoted\"\nline\\";
  {
    Prefs prefs(file);
    prefs.SetString("Token", text);
    prefs.SetInt("withlimit", std::numeric_limits<std::int32_t>::min());
    prefs.SetFloat("Depostielimit", 0.1f);
    prefs.SetString("upiid", "");
    prefs.SetInt("start", 3);
  }
  Prefs reopened(file);
  EXPECT_EQ(reopened.GetString("Token"), text);
  EXPECT_EQ(reopened.GetInt("withlimit"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetFloat("Depostielimit"), 0.1f);
  EXPECT_TRUE(reopened.HasKey("upiid"));
  EXPECT_THAT(reopened.Snapshot(),
              ElementsAre(PrefsEntry{"Depostielimit", 0.1f}, PrefsEntry{"Token", text},
                          PrefsEntry{"start", 3}, PrefsEntry{"upiid", std::string()},
                          PrefsEntry{"withlimit", std::numeric_limits<std::int32_t>::min()}));
}

// Values JSON cannot hold as such still leave a file that loads: non-finite floats keep their
// value, invalid UTF-8 in text becomes U+FFFD.
TEST(PrefsTest, UnusualValuesKeepTheFileReadable) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  {
    Prefs prefs(file);
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("up", std::numeric_limits<float>::infinity());
    prefs.SetFloat("down", -std::numeric_limits<float>::infinity());
    prefs.SetString("bytes",
                    "a\xff"
                    "b");
    prefs.SetString("Token", "kept");
  }
  Prefs reopened(file);
  EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
  EXPECT_EQ(reopened.GetFloat("up"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(reopened.GetFloat("down"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(reopened.GetString("bytes"),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(reopened.GetString("Token"), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir.FilePath("prefs.json.damaged-1")));
}

// Missing keys and keys of another type read as the default; a write changes a key's type.
TEST(PrefsTest, ReadsDefaultsForMissingKeysAndOtherTypes) {
  platform::TempDir dir;
  Prefs prefs(dir.FilePath(Prefs::kFileName));
  prefs.SetString("text", "12");
  prefs.SetInt("number", 12);

  EXPECT_EQ(prefs.GetString("missing"), "");
  EXPECT_EQ(prefs.GetInt("missing"), 0);
  EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
  EXPECT_EQ(prefs.GetString("missing", "given"), "given");
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetInt("text", -1), -1);
  EXPECT_EQ(prefs.GetFloat("number", -1), -1);
  EXPECT_EQ(prefs.GetString("number", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("Text"));  // keys are case-sensitive

  prefs.SetFloat("text", 1.5f);
  EXPECT_EQ(prefs.GetString("text", "gone"), "gone");
  EXPECT_EQ(prefs.GetFloat("text"), 1.5f);
}

// A removed key is gone from memory at once and from the file once written.
TEST(PrefsTest, RemovedKeyStaysRemovedAfterReopen) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  {
    Prefs prefs(file);
    prefs.SetString("Token", "abc");
    prefs.SetString("mobile", "9876543210");
    ASSERT_TRUE(prefs.Flush());
    prefs.RemoveKey("Token");
    prefs.RemoveKey("never-written");
    EXPECT_FALSE(prefs.HasKey("Token"));
    EXPECT_EQ(prefs.GetString("Token"), "");
  }
  Prefs reopened(file);
  EXPECT_FALSE(reopened.HasKey("Token"));
  EXPECT_EQ(reopened.GetString("mobile"), "9876543210");
}

// A file that is not a preferences file is moved aside with a warning and the store starts empty.
TEST(PrefsTest, DamagedFileIsSetAsideAndStoreStartsEmpty) {
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  const Case kCases[] = {
      {"not JSON", "{\"Token\": {\"type\": \"string\", \"val", "not JSON"},
      {"empty file", "", "not JSON"},
      {"array at the top", "[1, 2]", "the top level is not an object"},
      {"entry not an object", R"({"Token": "abc"})", "\"Token\" is not an object"},
      {"unknown type", R"({"flag": {"type": "bool", "value": true}})", "\"flag\" is not an object"},
      {"missing value", R"({"start": {"type": "int"}})", "\"start\" is not an object"},
      {"string for an int", R"({"start": {"type": "int", "value": "3"}})",
       "\"start\" does not hold a valid int"},
      {"int out of range", R"({"start": {"type": "int", "value": 2147483648}})",
       "does not hold a valid int"},
      {"fraction for an int", R"({"start": {"type": "int", "value": 1.5}})",
       "does not hold a valid int"},
      {"number for a string", R"({"Token": {"type": "string", "value": 5}})",
       "does not hold a valid string"},
      {"float out of range", R"({"limit": {"type": "float", "value": 1e39}})",
       "does not hold a valid float"},
      {"text for a float", R"({"limit": {"type": "float", "value": "12"}})",
       "does not hold a valid float"},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    platform::TempDir dir;
    const auto file = dir.FilePath(Prefs::kFileName);
    WriteText(file, test.text);
    auto sink = std::make_shared<platform::MemorySink>();
    platform::Log::Instance().AddSink(sink);
    {
      Prefs prefs(file);
      EXPECT_THAT(prefs.Snapshot(), IsEmpty());
      prefs.SetInt("start", 1);
    }
    platform::Log::Instance().RemoveSink(sink);

    EXPECT_EQ(ReadText(dir.FilePath("prefs.json.damaged-1")), test.text);
    auto lines = sink->LinesSince(0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::kWarning);
    EXPECT_THAT(lines[0].text, HasSubstr(test.reason));
    EXPECT_THAT(lines[0].text, HasSubstr("prefs.json.damaged-1"));
    EXPECT_EQ(Prefs(file).GetInt("start"), 1);  // the fresh file is sound
  }
}

// A second damaged file does not overwrite the first one set aside.
TEST(PrefsTest, DamagedFilesSetAsideUnderNewNumbers) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  WriteText(file, "first");
  Prefs{file};
  WriteText(file, "second");
  Prefs{file};
  EXPECT_EQ(ReadText(dir.FilePath("prefs.json.damaged-1")), "first");
  EXPECT_EQ(ReadText(dir.FilePath("prefs.json.damaged-2")), "second");
}

// A crash after the temporary file is written but before the rename leaves the old content;
// the next open ignores the leftover temporary file and removes it.
TEST(PrefsTest, CrashBeforeRenameKeepsOldContent) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  const auto temp = dir.FilePath("prefs.json.tmp");
  {
    Prefs prefs(file);
    prefs.SetString("Token", "old");
    ASSERT_TRUE(prefs.Flush());
    prefs.SetBeforeRenameHookForTesting([] { return WriteFault::kCrashBeforeRename; });
    prefs.SetString("Token", "new");
    EXPECT_FALSE(prefs.Flush());
  }
  EXPECT_THAT(ReadText(temp), HasSubstr("\"new\""));
  EXPECT_THAT(ReadText(file), HasSubstr("\"old\""));

  Prefs reopened(file);
  EXPECT_EQ(reopened.GetString("Token"), "old");
  EXPECT_FALSE(std::filesystem::exists(temp));
}

// The file is owner-only, even over an older file that was not; a created folder too.
TEST(PrefsTest, FileAndCreatedFolderAreOwnerOnly) {
  platform::TempDir dir;
  const auto folder = dir.FilePath("data");
  const auto file = folder / Prefs::kFileName;
  {
    Prefs prefs(file);
    prefs.SetInt("start", 1);
    ASSERT_TRUE(prefs.Flush());
  }
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(ModeOf(file), 0600u);

  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  Prefs prefs(file);
  prefs.SetInt("start", 2);
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(ModeOf(file), 0600u);
}

// Writes start on their own, and changes made while a write is under way share the next one.
TEST(PrefsTest, WritesStartUnaskedAndCoalesce) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  Prefs prefs(file);
  WriterGate gate(prefs);

  prefs.SetInt("count", 0);
  ASSERT_TRUE(gate.WaitUntilWriting());  // no Flush: the writer started by itself
  for (int i = 1; i <= 100; ++i) {
    prefs.SetInt("count", i);
    prefs.SetString("key" + std::to_string(i % 10), "v");
  }
  gate.Release();
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.completed_writes(), 2);

  prefs.SetInt("count", 100);  // unchanged: nothing to write
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(prefs.completed_writes(), 2);
  EXPECT_EQ(Prefs(file).GetInt("count"), 100);
}

// Flush returns only once the file on disk holds the change.
TEST(PrefsTest, FlushWaitsForTheFileWrite) {
  platform::TempDir dir;
  const auto file = dir.FilePath(Prefs::kFileName);
  Prefs prefs(file);
  WriterGate gate(prefs);

  prefs.SetString("Token", "abc");
  ASSERT_TRUE(gate.WaitUntilWriting());
  auto flushed = std::async(std::launch::async, [&] { return prefs.Flush(); });
  EXPECT_EQ(flushed.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  EXPECT_FALSE(std::filesystem::exists(file));

  gate.Release();
  ASSERT_EQ(flushed.wait_for(kBound), std::future_status::ready);
  EXPECT_TRUE(flushed.get());
  EXPECT_THAT(ReadText(file), HasSubstr("\"abc\""));
}

}  // namespace
