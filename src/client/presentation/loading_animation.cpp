/*
 * Shows a spinner panel and turns its image for as long as the shared `isAnimating` flag is set.
 * Start registers a frame handler that merely reads the flag, startAn sets it, and EndAn launches
 * a delayed task that clears it. Start must have run for the image to turn.
 */
#include "client/presentation/loading_animation.h"

#include "platform/runtime/time_awaiter.h"

namespace client {

LoadingAnimation::LoadingAnimation(platform::ui::Screen& screen,
                                   AppContext& context,
                                   platform::ui::Image* loadingImage,
                                   platform::ui::Panel* ActivePanel)
    : Component(screen),
      context_(context),
      loadingImage_(loadingImage),
      ActivePanel_(ActivePanel) {}

void LoadingAnimation::Start() {
  tasks().EveryFrame([this](double dt) {
    if (context_.state.isAnimating && loadingImage_ != nullptr) {
      // Scaling by the frame's seconds makes the speed independent of the frame rate: a frame of
      // 0.02 s turns the image by -4 degrees.
      loadingImage_->SetRotation(loadingImage_->rotation() + kDegreesPerSecond * dt);
    }
  });
}

void LoadingAnimation::startAn() {
  if (ActivePanel_ != nullptr)
    ActivePanel_->SetActive(true);
  context_.state.isAnimating = true;
}

void LoadingAnimation::EndAn() {
  tasks().Start(HideLater());
}

platform::Task LoadingAnimation::HideLater() {
  co_await platform::Wait(kHideDelay);
  if (ActivePanel_ != nullptr)
    ActivePanel_->SetActive(false);
  context_.state.isAnimating = false;
}

}  // namespace client
