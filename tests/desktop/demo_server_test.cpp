#include "desktop/demo_server.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A stand-in server: a shell script that behaves as the test needs.
class DemoServerTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("matka-demo-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Script(const std::string& body) {
    const fs::path path = dir_ / "matka-server";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  DemoServerOptions Options(fs::path binary) {
    DemoServerOptions options;
    options.binary = std::move(binary);
    options.database = dir_ / "demo.db";
    options.start_timeout = std::chrono::milliseconds(2000);
    options.stop_timeout = std::chrono::milliseconds(500);
    return options;
  }
  fs::path dir_;
};

// The announced address is used, the arguments are the fixed ones, and destroying the
// launcher stops the server (one that ignores SIGTERM is killed after the bound).
TEST_F(DemoServerTest, ReadsTheAddressAndStopsTheServer) {
  const fs::path args_file = dir_ / "args";
  auto started = DemoServer::Start(Options(Script(
      "echo \"$@\" > " + args_file.string() +
      "\ntrap '' TERM\necho 'listening on http://127.0.0.1:40123/api/'\n"
      "while true; do echo more; sleep 0.05; done")));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<DemoServer>>(started))
      << std::get<std::string>(started);
  auto& server = std::get<std::unique_ptr<DemoServer>>(started);
  EXPECT_EQ(server->api_url(), "http://127.0.0.1:40123/api/");
  EXPECT_EQ(server->image_url(), "http://127.0.0.1:40123/images/");
  std::string args;
  std::getline(std::ifstream(args_file), args);
  EXPECT_EQ(args, "serve --demo --db " + (dir_ / "demo.db").string() + " --listen 127.0.0.1:0");
  const pid_t pid = server->pid();
  server.reset();
  EXPECT_EQ(::kill(pid, 0), -1) << "the server is still running";
}

// A given password file goes to the server as --demo-password-file (the password itself
// never appears among the arguments), and the demo user it announces
// on its next line is read; a next line of another kind names no user.
TEST_F(DemoServerTest, PassesThePasswordAndReadsTheDemoUser) {
  const fs::path args_file = dir_ / "args";
  DemoServerOptions options =
      Options(Script("echo \"$@\" > " + args_file.string() +
                     "\necho 'listening on http://127.0.0.1:40123/api/'\n"
                     "echo 'demo user 9876543210 password 0123abcd'\nsleep 5"));
  options.demo_password_file = dir_ / "demo_password";
  auto started = DemoServer::Start(options);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<DemoServer>>(started))
      << std::get<std::string>(started);
  EXPECT_EQ(std::get<std::unique_ptr<DemoServer>>(started)->demo_mobile(), "9876543210");
  std::string args;
  std::getline(std::ifstream(args_file), args);
  EXPECT_TRUE(args.ends_with(" --listen 127.0.0.1:0 --demo-password-file " +
                             (dir_ / "demo_password").string()))
      << args;

  struct Case {
    const char* line;
    std::optional<std::string> mobile;
  } cases[] = {{"demo user 9876543210 password p", "9876543210"},
               {"demo database already seeded; demo user 9876543210 keeps its password", {}},
               {"demo user  password p", {}},
               {"more", {}}};
  for (const Case& c : cases)
    EXPECT_EQ(ParseDemoUserLine(c.line), c.mobile) << c.line;
}

// Each way of failing to start is a clear reason, within the bound, with no child left.
TEST_F(DemoServerTest, StartFailuresAreReasons) {
  struct Case {
    const char* name;
    std::string script;  // empty: no binary at all
    const char* reason_part;
  } cases[] = {
      {"missing binary", "", "demo server not found"},
      {"exits at once", "echo 'no database' >&2; exit 3", "exited (status 3)"},
      {"wrong first line", "echo 'hello'; sleep 5", "unexpected first line \"hello\""},
      {"silent", "sleep 5", "announced no address within 2000 ms"},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "matka-server");
    const fs::path binary = c.script.empty() ? dir_ / "matka-server" : Script(c.script);
    auto started = DemoServer::Start(Options(binary));
    ASSERT_TRUE(std::holds_alternative<std::string>(started)) << c.name;
    EXPECT_NE(std::get<std::string>(started).find(c.reason_part), std::string::npos)
        << c.name << ": " << std::get<std::string>(started);
  }
}

// With a log file, the server's messages go there (owner-only) and not to the terminal, and
// a failed start points at the file.
TEST_F(DemoServerTest, ServerMessagesGoToTheLogFile) {
  DemoServerOptions options = Options(Script("echo 'no database' >&2; exit 3"));
  options.log_file = dir_ / "demo-server.log";
  auto started = DemoServer::Start(options);
  ASSERT_TRUE(std::holds_alternative<std::string>(started));
  EXPECT_NE(std::get<std::string>(started).find("see its messages in " + options.log_file.string()),
            std::string::npos)
      << std::get<std::string>(started);
  std::string line;
  std::getline(std::ifstream(options.log_file), line);
  EXPECT_EQ(line, "no database");
  EXPECT_EQ(fs::status(options.log_file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace desktop
