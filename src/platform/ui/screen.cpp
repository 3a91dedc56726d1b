#include "platform/ui/screen.h"

#include <algorithm>

namespace platform::ui {

Screen::Screen(std::string name, ScreenHost& host, platform::FrameLoop& loop)
    : Node(kKind, std::move(name)), host_(host), loop_(loop) {}

Screen::~Screen() {
  Close();
  for (auto& component : components_)
    component->OnDestroy();
  // Later components may use earlier ones; destroy them in reverse attach order. The
  // widget tree goes after them (in ~Node), so no controller outlives its widgets.
  while (!components_.empty())
    components_.pop_back();
}

void Screen::AttachComponent(std::unique_ptr<Component> component) {
  Component& attached = *component;
  components_.push_back(std::move(component));
  if (closing_) {
    attached.Stop();
  } else if (open_) {
    attached.started_ = true;
    attached.Start();
  }
}

void Screen::Open() {
  if (open_ || closing_)
    return;
  open_ = true;
  // By index: a starting component may attach more, which then start in turn.
  for (std::size_t i = 0; i < components_.size() && !closing_; ++i) {
    Component& component = *components_[i];
    if (component.started_ || component.stopped_)
      continue;
    component.started_ = true;
    component.Start();
  }
}

void Screen::Close() {
  if (closing_)
    return;
  closing_ = true;
  for (auto& component : components_)
    component->Stop();
}

void Screen::RemoveComponent(Component& component) {
  // A stopped component is already on its way out, with its screen or alone.
  if (component.stopped_)
    return;
  component.Stop();
  loop_.PostEndOfFrame([watch = Watch(), this, doomed = &component] {
    if (watch.Get() != nullptr)
      DestroyComponent(doomed);
  });
}

void Screen::DestroyComponent(const Component* component) {
  const auto found = std::find_if(components_.begin(), components_.end(),
                                  [component](const auto& c) { return c.get() == component; });
  if (found == components_.end())
    return;
  std::unique_ptr<Component> doomed = std::move(*found);
  components_.erase(found);
  doomed->OnDestroy();
}

}  // namespace platform::ui
