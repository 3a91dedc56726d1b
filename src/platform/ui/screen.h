// One screen ("Login", "Lobby"): the root of a widget tree and the components that
// control it. A ScreenHost creates it, lets the registered builder fill it, opens it
// (components start) and, when another screen is loaded, closes it (components stop at
// once) and destroys it at the end of that frame.
//
//   Panel& panel = screen.Add<Panel>("LoginPanel");
//   Login& login = screen.Attach<Login>(context);  // constructs Login(screen, context)
//
// Threads: UI thread only.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/frame_loop.h"
#include "platform/ui/component.h"
#include "platform/ui/node.h"

namespace platform::ui {

class ScreenHost;

class Screen : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kScreen;

  Screen(std::string name, ScreenHost& host, platform::FrameLoop& loop);
  ~Screen() override;

  ScreenHost& host() const { return host_; }
  platform::FrameLoop& loop() const { return loop_; }

  // Constructs a component T(*this, args...). On a screen that is already open it
  // starts at once.
  template <typename T, typename... Args>
  T& Attach(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& attached = *component;
    AttachComponent(std::move(component));
    return attached;
  }
  // The first attached component of type T that has not been removed, or null.
  template <typename T>
  T* FindComponent() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get()); found != nullptr && !found->stopped())
        return found;
    }
    return nullptr;
  }

  // Called by the host: Open starts the components in attach order (one that closes the
  // screen stops the rest from starting); Close stops every component at once.
  void Open();
  void Close();

  // Stops `component` now and destroys it at the end of the frame.
  void RemoveComponent(Component& component);

 private:
  void AttachComponent(std::unique_ptr<Component> component);
  void DestroyComponent(const Component* component);

  ScreenHost& host_;
  platform::FrameLoop& loop_;
  bool open_ = false;
  bool closing_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform::ui
