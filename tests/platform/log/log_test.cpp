/*
 * Checks how log lines are masked, handed to sinks and stored. The redactor is tested alone first;
 * the later tests register secrets on a Log and look at what its sinks received, so they cover
 * masking and delivery together. Each test builds its own Log, sink or redactor, so no secrets or
 * indices carry over. Order matters within a test: masking affects lines written after a secret is
 * registered, and a sink gets lines only between being added and removed.
 */
#include "platform/log/log.h"

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/file_sink.h"
#include "platform/log/log_line_format.h"
#include "platform/log/memory_sink.h"
#include "platform/log/secret_redactor.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

struct RedactCase {
  const char* name;
  std::vector<std::string> secrets;
  std::string input;
  std::string expected;
};

// Each case registers its secrets on a fresh redactor and masks one line.
TEST(SecretRedactorTest, MasksEveryOccurrenceOfEverySecret) {
  // Touching or overlapping matches merge into one mask: in "xabcdefghiy" the secrets cover
  // positions 1-6 and 4-9, so 1-9 becomes a single ***. Four characters are enough to register,
  // three are not.
  const RedactCase cases[] = {
      {"token inside a JSON body",
       {"tok-3f9a1c"},
       R"(Response: [{"vertoken":"tok-3f9a1c","status":1}])",
       R"(Response: [{"vertoken":"***","status":1}])"},
      {"repeated and adjacent", {"abcd"}, "abcdabcd x abcd", "*** x ***"},
      {"several secrets",
       {"s3cret-pass", "tok-777777"},
       "p=s3cret-pass&t=tok-777777",
       "p=***&t=***"},
      {"shorter secret inside a longer one",
       {"pass", "password123"},
       "password123 and pass",
       "*** and ***"},
      {"secrets overlapping at their edges", {"abcdef", "defghi"}, "xabcdefghiy", "x***y"},
      {"overlapping occurrences of one secret", {"aaaa"}, "baaaaab", "b***b"},
      {"too short to register", {"", "ab", "123"}, "ab 123 status 1", "ab 123 status 1"},
      {"multibyte secret counts characters", {"नमस्ते"}, "user नमस्ते!", "user ***!"},
      {"no secret present", {"tok-3f9a1c"}, "Response: []", "Response: []"},
  };
  for (const RedactCase& c : cases) {
    SecretRedactor redactor;
    for (const std::string& secret : c.secrets)
      redactor.Add(secret);
    EXPECT_EQ(redactor.Redact(c.input), c.expected) << c.name;
  }
}

// A sink added to the log gets each line redacted, with its level; removal stops delivery.
TEST(LogTest, SinksReceiveRedactedLinesUntilRemoved) {
  Log log;
  auto memory = std::make_shared<MemorySink>();
  log.AddSink(memory);
  // Written before the secret is registered, so it stays readable; lines already delivered are not
  // masked later.
  log.Write(LogLevel::kInfo, "before tok-123456");
  log.RegisterSecret("tok-123456");
  log.Write(LogLevel::kError, "Network error: tok-123456");
  log.RemoveSink(memory);
  log.Write(LogLevel::kWarning, "not seen");

  EXPECT_THAT(memory->LinesSince(0),
              ElementsAre(MemoryLogLine{0, LogLevel::kInfo, "before tok-123456"},
                          MemoryLogLine{1, LogLevel::kError, "Network error: ***"}));
}

// The driver reads from an index on; entries beyond the capacity are dropped but indices stay.
TEST(MemorySinkTest, ReadsFromIndexAndKeepsIndicesPastCapacity) {
  // With room for two, the third write drops "a" (index 0), while "b" and "c" keep indices 1 and
  // 2.
  MemorySink sink(2);
  for (const char* text : {"a", "b", "c"})
    sink.Write(LogLevel::kInfo, text);

  EXPECT_THAT(sink.LinesSince(0), ElementsAre(MemoryLogLine{1, LogLevel::kInfo, "b"},
                                              MemoryLogLine{2, LogLevel::kInfo, "c"}));
  EXPECT_THAT(sink.LinesSince(2), ElementsAre(MemoryLogLine{2, LogLevel::kInfo, "c"}));
  // Index 3 is one past the newest line, so a reader that has caught up gets an empty list.
  EXPECT_TRUE(sink.LinesSince(3).empty());
}

// Two openings of the same file append one line per entry; the file is owner-only.
TEST(FileSinkTest, AppendsOneLinePerEntryToAnOwnerOnlyFile) {
  TempDir dir;
  const auto path = dir.FilePath("matka.log");
  {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // mode is loosened to 0644.
    std::ofstream(path) << "older line\n";
    ::chmod(path.c_str(), 0644);
  }
  for (const char* text : {"first", "second\nline"}) {
    // The second pass reopens the file the first one wrote, so truncating on open would lose
    // lines.
    auto opened = FileSink::Open(path);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<FileSink>>(opened));
    Log log;
    log.AddSink(std::get<std::shared_ptr<FileSink>>(opened));
    log.RegisterSecret("hunter22");
    log.Write(LogLevel::kWarning, std::string(text) + " hunter22");
  }

  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // Three lines also show that the newline inside the second entry was written as backslash and n,
  // not as a line break.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "older line");
  const std::string stamp = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)";
  EXPECT_TRUE(std::regex_match(lines[1], std::regex(stamp + R"( \[warning\] first \*\*\*)")))
      << lines[1];
  EXPECT_TRUE(
      std::regex_match(lines[2], std::regex(stamp + R"( \[warning\] second\\nline \*\*\*)")))
      << lines[2];
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits; opening must have tightened 0644 to 0600.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A file in a folder that does not exist is refused with a reason, not a crash.
TEST(FileSinkTest, OpenReportsAMissingFolder) {
  TempDir dir;
  auto opened = FileSink::Open(dir.FilePath("missing/matka.log"));
  ASSERT_TRUE(std::holds_alternative<std::string>(opened));
  EXPECT_THAT(std::get<std::string>(opened), ::testing::HasSubstr("cannot open log file"));
}

// Threads logging while a secret is registered never deliver a torn or unredacted line.
TEST(LogTest, ConcurrentWritersKeepLinesWhole) {
  Log log;
  // Capacity is far above the 4 x 500 = 2000 lines written, so none is dropped and indices start
  // at 0.
  auto memory = std::make_shared<MemorySink>(100000);
  log.AddSink(memory);
  log.RegisterSecret("tok-abcdef");
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&log] {
      for (int i = 0; i < 500; ++i)
        log.Write(LogLevel::kInfo, "token=tok-abcdef;");
    });
  }
  // Joining comes before the read so that all lines are in, and because destroying a joinable
  // std::thread ends the program.
  for (auto& writer : writers)
    writer.join();

  const auto lines = memory->LinesSince(0);
  ASSERT_EQ(lines.size(), 2000u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Consecutive indices show that no two writers shared a slot.
    EXPECT_EQ(lines[i].index, i);
    EXPECT_EQ(lines[i].text, "token=***;");
  }
}

}  // namespace
}  // namespace platform
