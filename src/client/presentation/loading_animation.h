// The spinner overlay shown while a list loads. `startAn` shows it at once; `EndAn` hides
// it half a second later. Every spinner turns while the one run-wide flag is set.
//
//   loading.startAn();  /* request */  loading.EndAn();
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"

namespace client {

class LoadingAnimation : public platform::ui::Component {
 public:
  static constexpr double kDegreesPerSecond = -200;  // clockwise on screen
  static constexpr double kHideDelay = 0.5;

  LoadingAnimation(platform::ui::Screen& screen,
                   AppContext& context,
                   platform::ui::Image* loadingImage,
                   platform::ui::Panel* ActivePanel);

  void startAn();
  void EndAn();

  void Start() override;

 private:
  platform::Task HideLater();

  AppContext& context_;
  platform::ui::Image* loadingImage_;
  platform::ui::Panel* ActivePanel_;
};

}  // namespace client
