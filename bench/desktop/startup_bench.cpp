// Time from launching a program to its first painted frame, and its resident memory
// then: matka-client on the Login screen against an empty Qt Widgets window. Each
// iteration is one launch; the time is the program's own report minus the launch moment.
//
//   build/release/bench/desktop/desktop_startup_bench
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Launch {
  double seconds = 0;
  long rss_kb = 0;
  bool ok = false;
};

Launch LaunchOnce(const std::string& binary, std::vector<std::string> args, const fs::path& dir) {
  const fs::path report = dir / "report";
  fs::remove(report);
  std::vector<std::string> env_text = {"MATKA_FIRST_FRAME_REPORT=" + report.string()};
  for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr) {
    env_text.emplace_back("QT_QPA_PLATFORM=offscreen");
  }
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  args.insert(args.begin(), binary);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const auto launched = std::chrono::system_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  long long reported_ns = 0;
  Launch launch;
  std::ifstream in(report);
  if (!(in >> reported_ns >> launch.rss_kb)) return {};
  launch.seconds =
      (reported_ns - std::chrono::duration_cast<std::chrono::nanoseconds>(launched.time_since_epoch()).count()) / 1e9;
  launch.ok = true;
  return launch;
}

void RunLaunches(benchmark::State& state, const std::string& binary, bool is_client) {
  const fs::path dir = fs::temp_directory_path() / ("matka-startup-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::string> args;
  if (is_client) {
    // Nothing listens there: the Login screen opens and waits, as on a fresh install.
    args = {"--api-url", "http://127.0.0.1:9/api/", "--data-dir", (dir / "data").string()};
  }
  double rss_total = 0;
  for (auto _ : state) {
    const Launch launch = LaunchOnce(binary, args, dir);
    if (!launch.ok) {
      state.SkipWithError("the program did not report its first frame");
      break;
    }
    state.SetIterationTime(launch.seconds);
    rss_total += launch.rss_kb;
  }
  state.counters["rss_MB"] = benchmark::Counter(rss_total / 1024, benchmark::Counter::kAvgIterations);
  fs::remove_all(dir);
}

void BM_EmptyWindowFirstFrame(benchmark::State& state) {
  RunLaunches(state, MATKA_EMPTY_WINDOW_BINARY, false);
}
void BM_ClientFirstLoginFrame(benchmark::State& state) {
  RunLaunches(state, MATKA_CLIENT_BINARY, true);
}

BENCHMARK(BM_EmptyWindowFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientFirstLoginFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
