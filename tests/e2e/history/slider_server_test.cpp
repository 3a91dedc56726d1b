#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/list_container.h"
#include "platform/ui/scroll_view.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

// The Lobby downloads the demo's three slides from the server's image address, each a
// picture, and moves to the second after five seconds.
TEST(SliderServerTest, DemoSlidesDownloadAndAdvance) {
  SignedInLobby lobby;
  ASSERT_TRUE(lobby.started());
  lobby.OpenLobby();
  auto* slides = lobby.screen().FindAs<platform::ui::ListContainer>("contentParent");
  ASSERT_TRUE(lobby.RunUntil([&] { return slides->RowCount() == 3 && lobby.Settle(); }));
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& picture = static_cast<platform::ui::Image*>(slides->Row(k))->picture();
    ASSERT_NE(picture.bytes, nullptr);
    EXPECT_GT(picture.bytes->size(), 100u);
  }
  auto* view = lobby.screen().FindAs<platform::ui::ScrollView>("KuchBI");
  EXPECT_DOUBLE_EQ(view->position().x, 0);
  lobby.AdvanceFrames(5.1);
  EXPECT_DOUBLE_EQ(view->position().x, 0.5);
}

}  // namespace
}  // namespace client
