/*
 * Builds the banner's small widget tree, inactive from the start, and returns pointers to the two
 * widgets that change while the Lobby runs.
 */
#include "client/foundation/message_banner_layout.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"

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
  Button& hide = panel.Add<Button>("errorHide");
  hide.SetLayout(LayoutHints{.style_class = "icon-button"});
  hide.Add<platform::ui::Image>("errorHideIcon").SetPicture(platform::ui::Picture::Named("close"));
  panel.SetActive(false);
  // The close button is not in the result, so the code that binds it has to reach it another way,
  // such as by its name.
  return {&panel, &text};
}

}  // namespace client
