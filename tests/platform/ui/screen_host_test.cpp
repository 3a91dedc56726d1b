#include "platform/ui/screen_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/task.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"

namespace platform::ui {
namespace {

// These screens never talk to a server.
class NoHttpClient : public HttpClient {
 public:
  RequestId Start(HttpRequest, HttpCallback) override { return 0; }
  void Cancel(RequestId) override {}
  void DeliverCompletions() override {}
  bool HasPending() const override { return false; }
};

// Sets a flag when the coroutine frame that holds it is destroyed.
struct LifetimeProbe {
  bool* destroyed;
  ~LifetimeProbe() { *destroyed = true; }
};

using EventLog = std::vector<std::string>;

// A controller that records its life and leaves work pending: a delayed call after 1 s
// and a task waiting 2 s.
class Recorder : public Component {
 public:
  Recorder(Screen& screen, std::string tag, EventLog& log, bool* frame_destroyed)
      : Component(screen), tag_(std::move(tag)), log_(log), frame_destroyed_(frame_destroyed) {
    log_.push_back(tag_ + " constructed");
  }
  ~Recorder() override { log_.push_back(tag_ + " destroyed"); }

  void Start() override {
    log_.push_back(tag_ + " started");
    tasks().After(1, [this] { log_.push_back(tag_ + " delayed call"); });
    tasks().Start(WaitTwoSeconds());
  }
  void OnDestroy() override { log_.push_back(tag_ + " OnDestroy"); }

 private:
  Task WaitTwoSeconds() {
    LifetimeProbe probe{frame_destroyed_};
    co_await Wait(2);
    log_.push_back(tag_ + " task resumed");
  }

  std::string tag_;
  EventLog& log_;
  bool* frame_destroyed_;
};

class ScreenHostTest : public ::testing::Test {
 protected:
  // The log outlives the host, whose screens write to it as they go.
  EventLog log_;
  NoHttpClient http_;
  FrameLoop loop_{http_};
  ScreenHost host_{loop_};
};

// Loading a screen stops the old one's pending work at once and destroys it at the end
// of the frame; its delayed call and task never run, the new screen's work does.
TEST_F(ScreenHostTest, ClosingScreenCancelsPendingWorkAndDiesAtEndOfFrame) {
  bool login_frame_destroyed = false;
  bool lobby_frame_destroyed = false;
  host_.Register("Login", [&](Screen& screen) {
    screen.Attach<Recorder>("login", log_, &login_frame_destroyed);
  });
  host_.Register("Lobby", [&](Screen& screen) {
    screen.Attach<Recorder>("lobby", log_, &lobby_frame_destroyed);
  });
  ASSERT_TRUE(host_.Load("Login"));
  loop_.Tick(0.5);
  Recorder* login = host_.current()->FindComponent<Recorder>();

  ASSERT_TRUE(host_.Load("Lobby"));
  EXPECT_EQ(host_.current_name(), "Lobby");
  EXPECT_TRUE(login->stopped());
  EXPECT_TRUE(login_frame_destroyed);
  EXPECT_EQ(log_.back(), "lobby started");

  loop_.Tick(0.1);
  EXPECT_EQ(log_, (EventLog{"login constructed", "login started", "lobby constructed",
                            "lobby started", "login OnDestroy", "login destroyed"}));
  log_.clear();
  for (int i = 0; i < 30; ++i)
    loop_.Tick(0.1);
  EXPECT_EQ(log_, (EventLog{"lobby delayed call", "lobby task resumed"}));
}

// Code of the old screen that loads the next one (from a task, a delayed call or a
// button's handler) finishes its step on the still living old widgets; nothing of the
// old screen runs after that.
enum class LoadFrom { kTask, kDelayedCall, kClickHandler };

class Validator : public Component {
 public:
  Validator(Screen& screen, EventLog& log, LoadFrom from)
      : Component(screen), log_(log), from_(from) {}
  void Start() override {
    message_ = screen().FindAs<Label>("LoginError");
    switch (from_) {
      case LoadFrom::kTask:
        tasks().Start(Validate());
        break;
      case LoadFrom::kDelayedCall:
        tasks().After(1, [this] { OpenLobby(); });
        tasks().After(1, [this] { log_.push_back("second delayed call"); });
        break;
      case LoadFrom::kClickHandler:
        Button& button = *screen().FindAs<Button>("LoginWithPassword");
        button.clicked().Add([this] { OpenLobby(); });
        button.clicked().Add([this] { log_.push_back("second handler"); });
        tasks().After(1, [&button] { button.Press(); });
        break;
    }
    tasks().After(2, [this] { log_.push_back("later delayed call"); });
  }

 private:
  void OpenLobby() {
    host().Load("Lobby");
    message_->SetText("Watting For Login");
    log_.push_back("wrote " + message_->text());
  }
  Task Validate() {
    co_await Wait(1);
    OpenLobby();
    co_await Wait(1);
    log_.push_back("resumed after load");
  }

  EventLog& log_;
  LoadFrom from_;
  Label* message_ = nullptr;
};

TEST_F(ScreenHostTest, CodeThatLoadsNextScreenFinishesItsStepThenStops) {
  struct Case {
    const char* name;
    LoadFrom from;
    EventLog expected;
  };
  const Case cases[] = {
      {"task", LoadFrom::kTask, {"wrote Watting For Login"}},
      // Same-frame work of the closed screen is dropped too.
      {"delayed call", LoadFrom::kDelayedCall, {"wrote Watting For Login"}},
      // The tap's later handlers still run: the button and its screen are alive.
      {"click handler", LoadFrom::kClickHandler, {"wrote Watting For Login", "second handler"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventLog log;
    ScreenHost host(loop_);
    host.Register("Login", [&](Screen& screen) {
      screen.Add<Label>("LoginError");
      screen.Add<Button>("LoginWithPassword");
      screen.Attach<Validator>(log, c.from);
    });
    host.Register("Lobby", [](Screen&) {});
    host.Load("Login");
    for (int i = 0; i < 40; ++i)
      loop_.Tick(0.1);
    EXPECT_EQ(host.current_name(), "Lobby");
    EXPECT_EQ(log, c.expected);
  }
}

// Components start after every component of the screen exists, in attach order, and
// one that removes itself in Start goes at the end of the frame while the screen stays.
class Owner : public Component {
 public:
  Owner(Screen& screen, EventLog& log) : Component(screen), log_(log) {}
  ~Owner() override { log_.push_back("owner destroyed"); }
  void Start() override {
    const bool sees_later = screen().FindComponent<Follower>() != nullptr;
    log_.push_back(sees_later ? "owner sees follower" : "owner alone");
    if (screen().FindComponent<Owner>() != this) {
      RemoveFromScreen();
      log_.push_back("second owner removed itself");
    }
  }
  class Follower;

 private:
  EventLog& log_;
};
class Owner::Follower : public Component {
 public:
  using Component::Component;
};

TEST_F(ScreenHostTest, ComponentsStartInAttachOrderAfterAllAreConstructed) {
  host_.Register("Lobby", [&](Screen& screen) {
    screen.Attach<Owner>(log_);
    screen.Attach<Owner>(log_);
    screen.Attach<Owner::Follower>();
  });
  host_.Load("Lobby");
  EXPECT_EQ(log_, (EventLog{"owner sees follower", "owner sees follower",
                            "second owner removed itself"}));
  loop_.Tick(0.1);
  EXPECT_EQ(log_.back(), "owner destroyed");
  EXPECT_EQ(host_.current_name(), "Lobby");
  EXPECT_NE(host_.current()->FindComponent<Owner>(), nullptr);
}

// An unknown name keeps the current screen.
TEST_F(ScreenHostTest, UnknownScreenIsRefused) {
  host_.Register("Login", [](Screen& screen) { screen.Add<Label>("MessageText"); });
  host_.Load("Login");
  Screen* login = host_.current();
  EXPECT_FALSE(host_.Load("Settings"));
  EXPECT_EQ(host_.current(), login);
  loop_.Tick(0.1);
  EXPECT_NE(host_.current()->Find("MessageText"), nullptr);
}

// Per-frame code sees the back key in exactly the frame after it was pressed.
class BackWatcher : public Component {
 public:
  BackWatcher(Screen& screen, std::vector<bool>& seen) : Component(screen), seen_(seen) {}
  void Start() override {
    tasks().EveryFrame([this](double) { seen_.push_back(host().BackPressedThisFrame()); });
  }

 private:
  std::vector<bool>& seen_;
};

TEST_F(ScreenHostTest, BackPressIsVisibleForExactlyOneFrame) {
  std::vector<bool> seen;
  host_.Register("Login", [&](Screen& screen) { screen.Attach<BackWatcher>(seen); });
  host_.Load("Login");
  loop_.Tick(0.1);
  host_.PressBack();
  EXPECT_TRUE(host_.BackPressedThisFrame());
  loop_.Tick(0.1);
  loop_.Tick(0.1);
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(host_.BackPressedThisFrame());
}

}  // namespace
}  // namespace platform::ui
