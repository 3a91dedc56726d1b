#include "client/foundation/message_banner_layout.h"

#include "platform/ui/button.h"

namespace client {

using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Panel;

MessageBannerWidgets BuildMessageBanner(platform::ui::Node& parent) {
  Panel& panel = parent.Add<Panel>("ErrorPanel");
  panel.SetLayout(LayoutHints{.arrangement = Arrangement::kRow, .style_class = "banner"});
  Label& text = panel.Add<Label>("ErrorText");
  text.SetLayout(LayoutHints{.style_class = "banner-text"});
  panel.Add<Button>("errorHide").SetLayout(LayoutHints{.style_class = "banner-close"});
  panel.SetActive(false);
  return {&panel, &text};
}

}  // namespace client
