/*
 * Turns the command line into a running client. RunClientProgram parses the settings, opens the
 * data folder and the log file inside it, starts the demo server when asked, and only then creates
 * the QApplication, the clock and one of two front ends. The window front end runs Qt's event
 * loop, while RunDriver answers commands from standard input and gives the app recording, scripted
 * or in-memory versions of several device services. Later steps depend on what earlier ones
 * produced, so their order matters; failures reported through Fail end the run with code 2.
 */
#include "desktop/client_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/app_font_set.h"
#include "screens/client_app.h"
#include "desktop/client_settings.h"
#include "desktop/demo_server.h"
#include "desktop/desktop_url_opener.h"
#include "desktop/desktop_window.h"
#include "desktop/driver.h"
#include "desktop/first_frame_probe.h"
#include "desktop/large_block_release.h"
#include "desktop/qt_clipboard.h"
#include "desktop/qt_gallery_picker.h"
#include "desktop/qt_image_codec.h"
#include "desktop/qt_renderer.h"
#include "desktop/qt_text_measure.h"
#include "platform/net/recording_http_client.h"
#include "desktop/theme.h"
#include "platform/device/clipboard.h"
#include "platform/device/data_folder.h"
#include "platform/device/local_push_messaging.h"
#include "platform/device/notification_permission.h"
#include "platform/device/private_value_file.h"
#include "platform/device/url_opener.h"
#include "platform/log/file_sink.h"
#include "platform/log/log.h"
#include "platform/log/memory_sink.h"
#include "platform/log/stderr_sink.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/curl_library.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/manual_clock.h"
#include "platform/runtime/system_clock.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& reason) {
  std::cerr << "matka-client: " << reason << "\n";
  return 2;
}

// Follows the kernel's link to the running executable, which works even when the program was found
// through PATH. If the link cannot be read, argv[0] is resolved against the current directory
// instead.
fs::path ClientBinary(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::absolute(argv0) : self;
}

constexpr char kPackageName[] = "com.matka.desktop";
constexpr char kDemoPasswordFile[] = "demo_password";

// Needs an existing QApplication, because it creates widgets. Returns 0 both when the driver is
// asked to quit and when standard input ends.
int RunDriver(ClientSettings& settings, const platform::DataFolder& folder,
              platform::Clock& clock, platform::ManualClock* manual_clock,
              const std::shared_ptr<platform::MemorySink>& memory) {
  // Nothing leaves the process under automation: links are recorded, not opened, and
  // copied text stays in memory.
  platform::RecordingUrlOpener opener;
  platform::LocalPushMessaging push(folder.FilePath("push_token"), settings.push);
  platform::FixedNotificationPermission permission(true, kPackageName);
  platform::CurlHttpClient curl;
  std::vector<platform::SentRequest> sent;
  // The app sends through this wrapper, while wait_for_network below waits on `curl` itself, which
  // does the transfers. Both use the same client, so the wait covers the app's requests.
  platform::RecordingHttpClient http(curl, settings.urls.api_url, sent);
  QWidget viewport;
  viewport.resize(kPhoneWidth, kPhoneHeight);
  viewport.show();  // off screen: lays the widgets out so screenshots are complete
  QtRenderer renderer(viewport);
  platform::MemoryClipboard clipboard;
  platform::ScriptedGalleryPicker gallery;
  QtImageCodec codec;
  const QtTextMeasure measure(&renderer, kPhoneWidth);
  const screens::DeviceServices devices{&opener,  &push,  &permission, &clipboard,
                                        &gallery, &codec, &measure};

  DriverServices services;
  // The lambdas hold references to this function's locals, so `driver` is declared after them and
  // destroyed first. An app made by a later call reads the same preferences file and shares the
  // same device services as the one before.
  services.make_app = [&] {
    return std::make_unique<screens::ClientApp>(settings.urls, folder.FilePath(platform::Prefs::kFileName),
                                       clock, http, devices);
  };
  services.manual_clock = manual_clock;
  services.time = settings.time;
  services.wait_for_network = [&curl](std::chrono::milliseconds timeout) {
    curl.WaitForCompletion(timeout);
  };
  // The permission query answers at once; push calls finish on worker threads.
  services.device_calls_pending = [&push] { return push.HasPendingCalls(); };
  services.gallery = &gallery;
  services.log = memory;
  services.requests = &sent;
  services.renderer = &renderer;
  Driver driver(std::move(services));

  std::string line;
  while (!driver.quit_requested() && std::getline(std::cin, line)) {
    // A blank line gets no reply, so a caller that counts replies must not count it.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    // Flushed per command: output to a pipe is buffered, and a caller waiting for this reply
    // before sending its next command would otherwise hang.
    std::cout << driver.Handle(line) << "\n" << std::flush;
    // QApplication::exec() never runs in this mode, so objects released with deleteLater() would
    // pile up. They are deleted here, after the command that dropped them has been answered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return 0;
}

}  // namespace

int RunClientProgram(int argc, char** argv) {
  KeepLargeBlocksOutOfTheHeap();
  platform::SkipUnusedTlsSetUp();
  std::vector<std::string> args(argv + 1, argv + argc);
  // Looked for before parsing, so help is printed even when other arguments are wrong, and without
  // creating a data folder or a log.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << ClientUsage();
      return 0;
    }
  }
  auto parsed = ParseClientSettings(args, SettingsEnvironment::FromProcess());
  if (auto* reason = std::get_if<std::string>(&parsed)) return Fail(*reason);
  ClientSettings settings = std::get<ClientSettings>(std::move(parsed));

  // Opened before the log because matka.log lives in it; until the sinks are added, errors reach
  // the user through Fail alone.
  auto opened = platform::DataFolder::Open(settings.data_dir);
  if (auto* reason = std::get_if<std::string>(&opened)) return Fail(*reason);
  const platform::DataFolder folder = std::get<platform::DataFolder>(std::move(opened));

  platform::Log& log = platform::Log::Instance();
  auto file_sink = platform::FileSink::Open(folder.FilePath("matka.log"));
  if (auto* reason = std::get_if<std::string>(&file_sink)) return Fail(*reason);
  log.AddSink(std::get<std::shared_ptr<platform::FileSink>>(file_sink));
  auto memory = std::make_shared<platform::MemorySink>();
  // Qt picks its display platform when the QApplication is constructed, so the variable has to be
  // set by then. A value the user already set is kept.
  if (settings.mode == RunMode::kDriver) {
    log.AddSink(memory);
    // Without a display; screenshots are drawn off screen by the same renderer.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    log.AddSink(std::make_shared<platform::StderrSink>());
    // Qt would abort with a bare "could not connect to display"; say what to do instead.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
      return Fail(
          "no display to open the window on; run it on a virtual one with "
          "xvfb-run -a matka-client ..., or use --driver");
    }
  }

  // Declared before the QApplication and the app, so it is destroyed after them and the server
  // handle outlives the client that talks to it.
  std::unique_ptr<DemoServer> demo;
  if (settings.server == ServerChoice::kDemo) {
    DemoServerOptions options;
    options.binary = settings.server_binary.empty()
                         ? DemoServer::FindBeside(ClientBinary(argv[0]))
                         : settings.server_binary;
    options.database = folder.FilePath("demo.db");
    // One password per data folder, so the demo user signs in the same way on every run.
    const fs::path password_file = folder.FilePath(kDemoPasswordFile);
    const std::optional<std::string> password =
        platform::LoadOrCreatePrivateValue(password_file, [] { return platform::RandomHex(8); });
    if (!password)
      return Fail("cannot keep the demo password in " + password_file.string());
    platform::Log::Instance().RegisterSecret(*password);
    options.demo_password_file = password_file;
    options.log_file = folder.FilePath("demo-server.log");
    // The server gets the same starting time as the client's manual clock, so both agree on what
    // "now" is when the run begins.
    if (settings.now) options.extra_args = {"--now", platform::FormatIso8601(*settings.now)};
    auto started = DemoServer::Start(std::move(options));
    if (auto* reason = std::get_if<std::string>(&started)) return Fail(*reason);
    demo = std::get<std::unique_ptr<DemoServer>>(std::move(started));
    // Only a raw pointer is passed; `demo` keeps ownership until this function returns.
    DemoServer::StopOnTermination(demo.get());
    // On the terminal only, never in the log: the user needs it to sign in.
    std::cerr << "demo user: mobile " << (demo->demo_mobile().empty() ? "?" : demo->demo_mobile())
              << ", password " << *password << " (kept in " << password_file.string() << ")\n";
    // With --demo the parser leaves these two addresses unset, so they are filled in and checked
    // here, before any front end copies or uses the settings.
    settings.urls.api_url = demo->api_url();
    settings.urls.image_url = demo->image_url();
    if (auto reason = client::CheckServiceUrls(settings.urls)) return Fail(*reason);
    platform::LogInfo("Demo server at " + demo->api_url());
  }

  // Has to come before the QApplication, since Qt reads its fonts from fontconfig. The result is
  // ignored because either choice leaves fonts to draw with.
  UseAppFontSet(AppFontFiles());
  QApplication qt(argc, argv);
  ApplyTheme(qt);

  platform::SystemClock system_clock;
  std::optional<platform::ManualClock> manual_clock;
  // --now alone also selects the manual clock, even in window mode. Virtual time without --now
  // starts from the machine's present time.
  if (settings.time == TimeSource::kVirtual || settings.now) {
    manual_clock.emplace(settings.now.value_or(system_clock.LocalNow()));
  }
  // The casts give both branches the type platform::Clock&; without them the conditional would
  // have two unrelated class types and not compile.
  platform::Clock& clock = manual_clock ? static_cast<platform::Clock&>(*manual_clock)
                                        : static_cast<platform::Clock&>(system_clock);

  if (settings.mode == RunMode::kDriver) {
    // A null manual clock tells the driver that time comes from the system clock.
    return RunDriver(settings, folder, clock, manual_clock ? &*manual_clock : nullptr, memory);
  }

  // These services are declared before `app`, and `app` before `window`. Destruction runs in
  // reverse, so the window goes first, then the app, and the objects whose addresses the app was
  // given go last. Keep that order when adding a service.
  platform::CurlHttpClient http;
  DesktopUrlOpener opener;
  platform::LocalPushMessaging push(folder.FilePath("push_token"), settings.push);
  platform::FixedNotificationPermission permission(true, kPackageName);
  QtClipboard clipboard;
  // The file dialog opens over the whole screen: the window is made after the app.
  QtGalleryPicker gallery(nullptr);
  QtImageCodec codec;
  // Before the window exists nodes count as the phone's width, which the window keeps.
  const QtTextMeasure measure(nullptr, kPhoneWidth);
  screens::ClientApp app(settings.urls, folder.FilePath(platform::Prefs::kFileName), clock, http,
                screens::DeviceServices{&opener, &push, &permission, &clipboard, &gallery, &codec,
                                        &measure});
  app.Open();
  DesktopWindow window(app, manual_clock ? &*manual_clock : nullptr);
  InstallFirstFrameProbe(window);
  window.show();
  return QApplication::exec();
}

}  // namespace desktop
