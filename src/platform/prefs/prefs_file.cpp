/*
 * Reads and replaces the preferences file, a JSON object that maps each key to a type name and a
 * value. Load clears a leftover temporary file, parses the text, and moves a damaged file aside so
 * that the store starts empty while the old bytes are kept. Replace writes the new text to a
 * temporary file beside the target, syncs it, renames it over the target and syncs the folder, so
 * an interruption leaves either the old or the new content under the real name. Serialize and
 * Parse mirror each other, including the text names for non-finite floats.
 */
#include "platform/prefs/prefs_file.h"

#include <fcntl.h>
#include <simdjson.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/json/json_writer.h"
#include "platform/log/log.h"

namespace platform {
namespace {

constexpr mode_t kFileMode = 0600;
constexpr mode_t kFolderMode = 0700;

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closing can report a failed write-back, so the writer checks it.
  bool Close() {
    // Clearing fd_ first stops the destructor from closing the same number again, which another
    // thread may have been given by then.
    int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      // A signal interrupted the call before any byte was written, so the same text is tried
      // again.
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // write may accept only part: if it takes 4096 of 10000 bytes, the loop goes on with the
    // remaining 5904.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates the missing folders of `folder`, each owner-only.
bool EnsureFolder(const std::filesystem::path& folder) {
  // A relative path runs out of parents here, which ends the recursion; the current folder needs
  // no creating.
  if (folder.empty()) {
    return true;
  }
  struct stat info;
  if (::stat(folder.c_str(), &info) == 0) {
    return S_ISDIR(info.st_mode);
  }
  // Parents come first, since mkdir creates only the last component: for a/b/c with only a
  // present, b is made and then c.
  if (!EnsureFolder(folder.parent_path())) {
    return false;
  }
  return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

// Syncing a file does not cover its directory entry; the folder's own fsync makes a rename in it
// last through a power loss.
bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

// JSON has no numbers for these, so the file holds them as text; a float key may hold any
// float and must never make the file unreadable.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

std::string_view NonFiniteName(float value) {
  // NaN is tested first because it fails the comparison with 0 and would otherwise be named as
  // minus infinity.
  return std::isnan(value) ? kNaN : value > 0 ? kInfinity : kMinusInfinity;
}

std::optional<float> NonFiniteFromName(std::string_view name) {
  if (name == kNaN) {
    return std::numeric_limits<float>::quiet_NaN();
  }
  if (name == kInfinity) {
    return std::numeric_limits<float>::infinity();
  }
  if (name == kMinusInfinity) {
    return -std::numeric_limits<float>::infinity();
  }
  return std::nullopt;
}

std::optional<PrefsValue> ParseValue(PrefsType type, simdjson::dom::element value) {
  switch (type) {
    case PrefsType::kString: {
      std::string_view text;
      if (value.get(text) == simdjson::SUCCESS) {
        return PrefsValue(std::string(text));
      }
      return std::nullopt;
    }
    case PrefsType::kInt: {
      std::int64_t number = 0;
      // Read as 64 bits and then range-checked, so 3000000000 is rejected instead of wrapping to a
      // negative number.
      if (value.get(number) == simdjson::SUCCESS &&
          number >= std::numeric_limits<std::int32_t>::min() &&
          number <= std::numeric_limits<std::int32_t>::max()) {
        return PrefsValue(static_cast<std::int32_t>(number));
      }
      return std::nullopt;
    }
    case PrefsType::kFloat: {
      // Whole floats are written without a point ("100"), so integers count as floats.
      double number = 0;
      // The limit comes before the narrowing cast: 1e39 fits a double but exceeds the largest
      // float, about 3.4e38, so it is refused as invalid.
      if (value.is_number() && value.get(number) == simdjson::SUCCESS &&
          std::fabs(number) <= std::numeric_limits<float>::max()) {
        return PrefsValue(static_cast<float>(number));
      }
      std::string_view name;
      if (value.get(name) == simdjson::SUCCESS) {
        if (std::optional<float> non_finite = NonFiniteFromName(name)) {
          return PrefsValue(*non_finite);
        }
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

PrefsFile::PrefsFile(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path PrefsFile::TempPath() const {
  std::filesystem::path temp = path_;
  temp += ".tmp";
  return temp;
}

std::string PrefsFile::Serialize(const PrefsMap& values) {
  json::JsonWriter writer(json::Indent::kPretty);
  writer.BeginObject();
  for (const auto& [key, value] : values) {
    writer.Key(key).BeginObject().Key("type").String(PrefsTypeName(TypeOf(value))).Key("value");
    // The variant's type picks the branch. Strings and integers are settled at compile time, so
    // the finiteness test is compiled for floats only.
    std::visit(
        [&writer](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::string>) {
            writer.String(v);
          } else if constexpr (std::is_same_v<V, std::int32_t>) {
            writer.Int(v);
          } else if (std::isfinite(v)) {
            writer.Float(v);
          } else {
            writer.String(NonFiniteName(v));
          }
        },
        value);
    writer.EndObject();
  }
  writer.EndObject();
  std::string text = writer.TakeText();
  text += '\n';
  return text;
}

// All or nothing: one bad entry rejects the whole text, and `reason`, which must not be null, is
// set only on failure. Strings are copied into the map because the parsed document's views die
// with the parser.
std::optional<PrefsMap> PrefsFile::Parse(std::string_view text, std::string* reason) {
  simdjson::dom::parser parser;
  simdjson::padded_string padded(text);
  simdjson::dom::element document;
  if (auto error = parser.parse(padded).get(document); error != simdjson::SUCCESS) {
    *reason = std::string("not JSON: ") + simdjson::error_message(error);
    return std::nullopt;
  }
  simdjson::dom::object top;
  if (document.get(top) != simdjson::SUCCESS) {
    *reason = "the top level is not an object";
    return std::nullopt;
  }
  PrefsMap values;
  for (simdjson::dom::key_value_pair entry : top) {
    simdjson::dom::object fields;
    std::string_view type_name;
    simdjson::dom::element value;
    std::optional<PrefsType> type;
    // The order matters: type_name must be filled before it is looked up, and `type` is assigned
    // inside the condition so that an unknown name fails here too.
    if (entry.value.get(fields) != simdjson::SUCCESS ||
        fields["type"].get(type_name) != simdjson::SUCCESS ||
        !(type = PrefsTypeFromName(type_name)) || fields["value"].get(value) != simdjson::SUCCESS) {
      *reason =
          "key \"" + std::string(entry.key) + "\" is not an object with a known type and a value";
      return std::nullopt;
    }
    std::optional<PrefsValue> parsed = ParseValue(*type, value);
    if (!parsed) {
      *reason =
          "key \"" + std::string(entry.key) + "\" does not hold a valid " + std::string(type_name);
      return std::nullopt;
    }
    // If a key occurs twice in the file, the later entry wins.
    values.insert_or_assign(std::string(entry.key), std::move(*parsed));
  }
  return values;
}

PrefsMap PrefsFile::Load() const {
  std::error_code error;
  // The rename is what makes new content count, so a temporary file still present was never put in
  // place and can be dropped.
  if (std::filesystem::remove(TempPath(), error)) {
    LogInfo("Preferences: removed " + TempPath().string() + " left by an interrupted write");
  }

  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    // A file that does not exist, as on a first start, gives an empty map without a log entry; one
    // that exists but cannot be opened is logged.
    if (std::filesystem::exists(path_, error)) {
      LogError("Preferences: cannot read " + path_.string() + "; starting empty");
    }
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    LogError("Preferences: cannot read " + path_.string() + "; starting empty");
    return {};
  }
  in.close();

  std::string reason;
  std::optional<PrefsMap> values = Parse(text.str(), &reason);
  if (!values) {
    SetAside(reason);
    return {};
  }
  return std::move(*values);
}

void PrefsFile::SetAside(std::string_view reason) const {
  std::filesystem::path aside;
  std::error_code error;
  // Takes the first free number, so earlier damaged copies are kept: with .damaged-1 present, this
  // one becomes .damaged-2. An error from exists also ends the search, as it then returns false.
  for (int n = 1;; ++n) {
    aside = path_;
    aside += ".damaged-" + std::to_string(n);
    if (!std::filesystem::exists(aside, error)) {
      break;
    }
  }
  std::string text = "Preferences: " + path_.string() + " is damaged (" + std::string(reason) + ")";
  if (::rename(path_.c_str(), aside.c_str()) == 0) {
    LogWarning(text + "; moved to " + aside.string() + ", starting empty");
  } else {
    LogWarning(text + "; could not move it aside (" + ErrnoText() + "), starting empty");
  }
}

ReplaceOutcome PrefsFile::Replace(std::string_view text,
                                  const BeforeRenameHook& before_rename) const {
  const std::filesystem::path temp = TempPath();
  const std::filesystem::path folder = path_.parent_path();
  auto fail = [&](std::string_view step) {
    LogError("Preferences: " + std::string(step) + " failed for " + temp.string() + ": " +
             ErrnoText());
    return ReplaceOutcome::kFailed;
  };

  if (!EnsureFolder(folder)) {
    return fail("creating the folder");
  }
  FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
  if (fd.get() < 0) {
    return fail("open");
  }
  // O_CREAT's mode only applies to a new file; a stale temporary file keeps its own.
  if (::fchmod(fd.get(), kFileMode) != 0) {
    return fail("chmod");
  }
  if (!WriteAll(fd.get(), text)) {
    return fail("write");
  }
  // The data must be on disk before the rename; otherwise a power loss could leave the real name
  // pointing at incomplete content.
  if (::fsync(fd.get()) != 0) {
    return fail("fsync");
  }
  if (!fd.Close()) {
    return fail("close");
  }
  // Leaves the temporary file behind, as a real crash would, for the next Load to remove.
  if (before_rename && before_rename() == WriteFault::kCrashBeforeRename) {
    return ReplaceOutcome::kCrashed;
  }
  // rename swaps the name in one step, so a reader opening the path finds the old file or the
  // complete new one.
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    return fail("rename");
  }
  // On failure here the new file already has its final name, but it is reported as failed because
  // the rename might not survive a power loss.
  if (!SyncFolder(folder)) {
    return fail("syncing the folder");
  }
  return ReplaceOutcome::kWritten;
}

}  // namespace platform
