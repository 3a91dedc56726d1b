// The app as a test harness sees it: matka-client --driver --virtual-time as a child
// process, one JSON line in and out, against a demo matka-server on loopback.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "desktop/demo_server.h"
#include "platform/runtime/child_process.h"
#include "tests/e2e/desktop/demo_world.h"

extern char** environ;

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kMobile[] = "9876543210";
constexpr char kPassword[] = "e2e-secret-pass";

// matka-client in driver mode with its stdin and stdout on pipes.
class DriverProcess {
 public:
  DriverProcess(const std::string& api_url, const fs::path& data_dir, const char* push = "off")
      : DriverProcess({"--api-url", api_url, "--data-dir", data_dir.string(), "--push", push}) {}
  // With `flags` after --driver --virtual-time; the program's stderr goes to `stderr_file`
  // when one is given.
  explicit DriverProcess(const std::vector<std::string>& flags, const fs::path& stderr_file = {}) {
    int in[2], out[2];
    EXPECT_EQ(pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (!stderr_file.empty()) {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_file.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    std::vector<std::string> args = {MATKA_CLIENT_BINARY, "--driver", "--virtual-time"};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    to_client_ = in[1];
    from_client_ = out[0];
  }
  ~DriverProcess() {
    close(to_client_);
    close(from_client_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Sends one command and returns the answer line ("" when none came within 30 s).
  std::string Send(const std::string& command) {
    const std::string line = command + "\n";
    EXPECT_EQ(write(to_client_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    while (true) {
      if (const size_t nl = buffer_.find('\n'); nl != std::string::npos) {
        std::string answer = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        transcript_ += answer + "\n";
        return answer;
      }
      pollfd pfd{from_client_, POLLIN, 0};
      if (poll(&pfd, 1, 30000) <= 0)
        return "";
      char chunk[4096];
      const ssize_t n = read(from_client_, chunk, sizeof chunk);
      if (n <= 0)
        return "";
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Sends a command that must succeed.
  std::string Ok(const std::string& command) {
    std::string answer = Send(command);
    EXPECT_TRUE(answer.starts_with("{\"ok\":true")) << command << " -> " << answer;
    return answer;
  }
  // The exit status once the program has ended by itself, within 10 s; -1 otherwise.
  int WaitForExit() {
    int status = 0;
    if (!platform::WaitForChildExit(pid_, std::chrono::seconds(10), &status))
      return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& transcript() const { return transcript_; }

 private:
  pid_t pid_ = -1;
  int to_client_ = -1;
  int from_client_ = -1;
  std::string buffer_;
  std::string transcript_;
};

std::string Field(const std::string& answer, const std::string& key) {
  std::smatch match;
  const std::regex pattern("\"" + key + "\":\"([^\"]*)\"");
  return std::regex_search(answer, match, pattern) ? match[1].str() : "";
}

// The answer to the captcha the sign-in panel shows, or -1 when it shows none.
int CaptchaAnswer(DriverProcess& driver) {
  const std::string question = Field(driver.Ok(R"({"cmd":"get","path":"captchaText"})"), "text");
  std::smatch terms;
  if (!std::regex_match(question, terms, std::regex(R"((\d) \+ (\d) = \?)")))
    return -1;
  return std::stoi(terms[1]) + std::stoi(terms[2]);
}

class DriverEndToEndTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(world_.server(), nullptr) << world_.error(); }

  // The output of `matka-server admin` on the demo database.
  std::string Admin(const std::string& command) {
    const std::string line = std::string(MATKA_SERVER_BINARY) + " admin --db " +
                             (world_.dir() / "demo.db").string() + " " + command + " 2>&1";
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
      char chunk[256];
      while (fgets(chunk, sizeof chunk, pipe) != nullptr)
        output += chunk;
      pclose(pipe);
    }
    return output;
  }

  DemoWorld world_{{"--demo-password", kPassword}};
};

// A whole session through the protocol: the Login time line on virtual time, a password
// sign-in typed as a user would, the Lobby, the store and the requests with their secrets
// masked, the log, the back key, a restart, a screenshot and quitting.
TEST_F(DriverEndToEndTest, SignsInAndInspectsTheAppThroughEveryCommand) {
  DriverProcess driver(world_.server()->api_url(), world_.dir() / "data");
  EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Login"})");
  EXPECT_NE(driver.Ok(R"({"cmd":"tree"})").find(R"("name":"LondingPanel")"), std::string::npos);
  EXPECT_NE(driver.Ok(R"({"cmd":"get","path":"LoginPanel"})").find(R"("shown":false)"),
            std::string::npos);
  EXPECT_EQ(driver.Send(R"({"cmd":"tap","path":"LoginWithPassword"})"),
            R"({"ok":false,"error":"tap refused: not shown"})");

  driver.Ok(R"({"cmd":"advance","seconds":3})");
  EXPECT_NE(driver.Ok(R"({"cmd":"get","path":"LoginPanel"})").find(R"("shown":true)"),
            std::string::npos);

  const int answer = CaptchaAnswer(driver);
  ASSERT_GE(answer, 0);
  driver.Ok(R"({"cmd":"type","path":"UsermobileLogin","text":"98765x43210"})");
  EXPECT_EQ(Field(driver.Ok(R"({"cmd":"get","path":"UsermobileLogin"})"), "text"), kMobile);
  driver.Ok(std::string(R"({"cmd":"set","path":"PasswordLogin","text":")") + kPassword + "\"}");
  driver.Ok(R"({"cmd":"set","path":"captchaInput","text":")" + std::to_string(answer) + "\"}");
  driver.Ok(R"({"cmd":"tap","path":"LoginWithPassword"})");
  driver.Ok(R"({"cmd":"settle"})");
  EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");

  const std::string prefs = driver.Ok(R"({"cmd":"prefs"})");
  EXPECT_NE(prefs.find(R"("Token":{"type":"string","value":"***"})"), std::string::npos) << prefs;
  const std::string requests = driver.Ok(R"({"cmd":"requests"})");
  EXPECT_NE(
      requests.find(
          std::string(R"({"method":"POST","endpoint":"loginpass.php","fields":[["tokenver",")") +
          kMobile + R"("],["password","***"]]})"),
      std::string::npos)
      << requests;
  const std::string log = driver.Ok(R"({"cmd":"log","since":0})");
  EXPECT_NE(log.find(R"({"i":0,"level":")"), std::string::npos) << log;

  driver.Ok(R"({"cmd":"back"})");
  EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");

  // A token stored two days ago is dropped when the app starts again.
  driver.Ok(
      R"({"cmd":"prefs-set","key":"TokenSavedTime","type":"string","value":"2000-01-01T00:00:00.0000000+00:00"})");
  driver.Ok(R"({"cmd":"restart"})");
  EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Login"})");
  driver.Ok(R"({"cmd":"advance","seconds":2.5})");
  EXPECT_EQ(driver.Ok(R"({"cmd":"prefs"})").find("\"Token\""), std::string::npos);

  const fs::path shot = world_.dir() / "login.png";
  driver.Ok(R"({"cmd":"screenshot","file":")" + shot.string() + "\"}");
  std::ifstream png(shot, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");

  EXPECT_EQ(driver.Send(R"({"cmd":"fly"})"), R"({"ok":false,"error":"unknown command \"fly\""})");
  driver.Ok(R"({"cmd":"quit"})");
  EXPECT_EQ(driver.WaitForExit(), 0);
  // Nothing the driver printed carries the password.
  EXPECT_EQ(driver.transcript().find(kPassword), std::string::npos);
}

// Registration as a harness drives it, with settle alone between the steps: each settle
// waits for the requests and for the push calls on their worker threads, so the code is
// confirmed and the Lobby is reached without any wait of the harness's own.
TEST_F(DriverEndToEndTest, RegistrationWithSettleAloneReachesTheLobby) {
  constexpr char kNewMobile[] = "9123456780";
  DriverProcess driver(world_.server()->api_url(), world_.dir() / "data", "local");
  driver.Ok(R"({"cmd":"advance","seconds":3})");
  driver.Ok(R"({"cmd":"tap","path":"OpenRegisterPanel"})");
  driver.Ok(std::string(R"({"cmd":"set","path":"UsermobileReg","text":")") + kNewMobile + "\"}");
  driver.Ok(R"({"cmd":"set","path":"UserPasswordReg","text":"new-user-pass"})");
  driver.Ok(R"({"cmd":"tap","path":"RegsiterOtpSend"})");
  driver.Ok(R"({"cmd":"settle"})");

  std::smatch code;
  const std::string codes = Admin("otps");
  ASSERT_TRUE(std::regex_search(codes, code, std::regex(std::string(kNewMobile) + " (\\d+)")))
      << codes;
  driver.Ok(R"({"cmd":"set","path":"UserOtpReg","text":")" + code[1].str() + "\"}");
  driver.Ok(R"({"cmd":"tap","path":"RegsiterEnterOtp"})");
  driver.Ok(R"({"cmd":"settle"})");
  EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");
  driver.Ok(R"({"cmd":"quit"})");
  EXPECT_EQ(driver.WaitForExit(), 0);
}

// matka-client --demo, as scripts/run-demo starts it, prints the demo user's mobile number
// and password at every start: the same on the second run, kept owner-only in the data
// folder, never in the log, and they sign in, also on a demo database seeded before.
TEST_F(DriverEndToEndTest, DemoPrintsCredentialsThatSignIn) {
  const fs::path data = world_.dir() / "demo-data";
  {
    // A demo database that an earlier launcher seeded with a password nobody was shown.
    fs::create_directories(data);
    DemoServerOptions earlier;
    earlier.binary = MATKA_SERVER_BINARY;
    earlier.database = data / "demo.db";
    auto started = DemoServer::Start(earlier);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<DemoServer>>(started));
  }
  std::string first_password;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const fs::path messages = world_.dir() / ("stderr-" + std::to_string(run));
    DriverProcess driver(
        {"--demo", "--server", MATKA_SERVER_BINARY, "--data-dir", data.string(), "--push", "off"},
        messages);
    // The first answer comes once the demo server runs, so the line is written by then.
    driver.Ok(R"({"cmd":"screen"})");
    std::ifstream in(messages);
    const std::string printed((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    std::smatch line;
    ASSERT_TRUE(std::regex_search(
        printed, line,
        std::regex(R"(demo user: mobile (\d{10}), password (\S+) \(kept in ([^)]+)\))")))
        << printed;
    const std::string mobile = line[1], password = line[2];
    EXPECT_EQ(fs::path(line[3].str()), data / "demo_password");
    if (run == 0) {
      first_password = password;
      continue;
    }
    EXPECT_EQ(password, first_password);

    driver.Ok(R"({"cmd":"advance","seconds":3})");
    const int answer = CaptchaAnswer(driver);
    ASSERT_GE(answer, 0);
    driver.Ok(R"({"cmd":"set","path":"UsermobileLogin","text":")" + mobile + "\"}");
    driver.Ok(R"({"cmd":"set","path":"PasswordLogin","text":")" + password + "\"}");
    driver.Ok(R"({"cmd":"set","path":"captchaInput","text":")" + std::to_string(answer) + "\"}");
    driver.Ok(R"({"cmd":"tap","path":"LoginWithPassword"})");
    driver.Ok(R"({"cmd":"settle"})");
    EXPECT_EQ(driver.Ok(R"({"cmd":"screen"})"), R"({"ok":true,"screen":"Lobby"})");
    driver.Ok(R"({"cmd":"quit"})");
    EXPECT_EQ(driver.WaitForExit(), 0);
  }
  EXPECT_EQ(fs::status(data / "demo_password").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  std::ifstream log(data / "matka.log");
  const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("Demo server at"), std::string::npos);
  EXPECT_EQ(logged.find(first_password), std::string::npos);
}

}  // namespace
}  // namespace desktop
