#include <gtest/gtest.h>

#include "client/presentation/loading_animation.h"
#include "client/presentation/move_panel_with_animation.h"
#include "client/presentation/scroller.h"
#include "platform/ui/text_field.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::Image;
using platform::ui::Panel;
using platform::ui::Screen;

class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.screens.Register("Parts", [this](Screen& screen) {
      moving_ = &screen.Add<Panel>("Moving");
      overlay_ = &screen.Add<Panel>("Overlay");
      spinner_ = &overlay_->Add<Image>("Spinner");
      overlay_->SetActive(false);
      mover_ = &screen.Attach<MovePanelWithAnimation>(moving_);
      loading_ = &screen.Attach<LoadingAnimation>(f_.context, spinner_, overlay_);
      scroller_ = &screen.Attach<Scroller>();
    });
    f_.screens.Load("Parts");
  }

  LobbyFixture f_;
  Panel* moving_ = nullptr;
  Panel* overlay_ = nullptr;
  Image* spinner_ = nullptr;
  MovePanelWithAnimation* mover_ = nullptr;
  LoadingAnimation* loading_ = nullptr;
  Scroller* scroller_ = nullptr;
};

// A pending EndAn still hides the overlay that a later startAn showed, 0.5 s after EndAn.
TEST_F(PresentationTest, EndAnThenStartAn) {
  loading_->EndAn();
  loading_->startAn();
  EXPECT_TRUE(overlay_->active());
  f_.Advance(0.4);
  EXPECT_TRUE(overlay_->active());
  EXPECT_NEAR(spinner_->rotation(), -200 * 0.4, 1e-6);
  f_.Advance(0.1);
  EXPECT_FALSE(overlay_->active());
  EXPECT_FALSE(f_.state.isAnimating);
  const double stopped_at = spinner_->rotation();
  f_.Advance(1);
  EXPECT_EQ(spinner_->rotation(), stopped_at);
}

// After its delay the panel moves linearly to the target; duration 0 jumps there at once.
TEST_F(PresentationTest, PanelMotion) {
  mover_->MovePanelBack();
  f_.Advance(0.5);
  EXPECT_EQ(moving_->offset().x, 0);
  f_.Advance(0.25);
  EXPECT_NEAR(moving_->offset().x, -375, 160);  // about half way, within a frame
  f_.Advance(0.3);
  EXPECT_EQ(moving_->offset(), MovePanelWithAnimation::kMovedOut);

  mover_->animationDuration = 0;
  mover_->MovePanel();
  f_.Advance(0.5);
  f_.loop.Tick(0.016);
  EXPECT_EQ(moving_->offset(), MovePanelWithAnimation::kInPlace);
}

// The second child's text field gets the focus; without one the error is logged.
TEST_F(PresentationTest, ScrollerFocusesTheRowField) {
  Panel row("Row");
  row.Add<Panel>("Label");
  auto& field = row.Add<Panel>("Cell").Add<platform::ui::TextField>("Amount");
  scroller_->HideButton(row);
  EXPECT_GT(field.focus_request(), 0u);

  Panel bare("Bare");
  bare.Add<Panel>("Only");
  scroller_->HideButton(bare);
  EXPECT_EQ(f_.CountLogged("Target object is null."), 1);
}

}  // namespace
}  // namespace client
