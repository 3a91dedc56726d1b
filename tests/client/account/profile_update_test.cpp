/*
 * Drives the profile picture flow through the Lobby's own controls and checks its result in two
 * places, the file on disk and the pictures the views hold. The fixture puts a scripted gallery, a
 * PNG codec and its own data folder into the client state before a Lobby opens. A test then opens
 * the settings panel, queues a gallery answer, taps, and compares. Saved pictures are compared as
 * decoded bitmaps, so the checks do not depend on how the PNG was encoded.
 */
#include "client/account/profile_update.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/device/gallery_picker.h"
#include "platform/device/image_codec.h"
#include "platform/ui/image.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::Bitmap;
using platform::GalleryPick;
using platform::PickOutcome;

// A width x height picture, red at the top-left pixel, blue elsewhere.
Bitmap Picture(int width, int height) {
  // The vector starts zeroed, so the loop has to write just the blue and alpha bytes of each
  // four-byte pixel.
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    bitmap.rgba[i + 2] = 255;
    bitmap.rgba[i + 3] = 255;
  }
  bitmap.rgba[0] = 255;
  return bitmap;
}

class ProfileUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.state.gallery_picker = &gallery_;
    f_.state.image_codec = &codec_;
    f_.state.data_folder = f_.dir.Path();
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = f_.dir.FilePath(name).string();
    // The temporary stream closes at the end of this statement, so the bytes are flushed before
    // the path is handed to a pick.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void Pick(GalleryPick pick) {
    // The answer is queued before the tap, so it is already there when the tap opens the gallery.
    gallery_.Push(std::move(pick));
    EXPECT_EQ(f_.Tap("OpenGallery"), platform::ui::InputResult::kAccepted);
  }
  // The reference points into a view of the current screen; copy the picture if it must be
  // compared after later changes.
  const platform::ui::Picture& Shown(const char* view) {
    return f_.screens.current()->FindAs<platform::ui::Image>(view)->picture();
  }
  std::optional<Bitmap> Saved() {
    std::ifstream in(f_.dir.FilePath("profile.png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return codec_.Decode(bytes, platform::kMaxImagePixels);
  }
  void OpenSettings() {
    f_.OpenLobby();
    f_.NodeAt("SettingsPanel").SetActive(true);
  }

  LobbyFixture f_;
  platform::ScriptedGalleryPicker gallery_;
  platform::PngImageCodec codec_;
};

// A picked picture is scaled to at most 512 px a side, saved as "profile.png", shown in
// both places, and shown again by the next Lobby.
TEST_F(ProfileUpdateTest, PickedPictureIsSavedShownAndLoadedAgain) {
  OpenSettings();
  EXPECT_EQ(Shown("profileImage").name, "profile");
  // The longer side sets the scale: 1024 to 512 is one half, so 600 becomes 300 and the
  // proportions hold.
  Pick({PickOutcome::kPicked, WriteFile("photo.png", codec_.EncodePng(Picture(1024, 600)))});
  const std::optional<Bitmap> saved = Saved();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->width, 512);
  EXPECT_EQ(saved->height, 300);
  ASSERT_NE(Shown("profileImage").bytes, nullptr);
  EXPECT_EQ(Shown("profileImage"), Shown("profileImage1"));
  const std::string path = f_.dir.FilePath("profile.png").string();
  EXPECT_EQ(f_.CountLogged("Profile image saved at: " + path), 1);

  // Going through Login replaces the Lobby, so the picture checked next has to come from the saved
  // file, not from the old views.
  f_.screens.Load("Login");
  f_.loop.Tick(0);
  f_.OpenLobby();
  ASSERT_NE(Shown("profileImage1").bytes, nullptr);
  EXPECT_EQ(codec_.Decode(std::string(Shown("profileImage1").bytes->begin(),
                                      Shown("profileImage1").bytes->end()),
                          platform::kMaxImagePixels),
            saved);
  EXPECT_EQ(f_.CountLogged("Profile image loaded from: " + path), 1);
}

// A cancelled pick, a denied permission, a file that is no picture, a truncated one and
// one too large each leave the saved picture and both views as they were.
TEST_F(ProfileUpdateTest, FailedPicksChangeNothing) {
  OpenSettings();
  // A good picture is saved first, so that each failure has something it could overwrite.
  Pick({PickOutcome::kPicked, WriteFile("first.png", codec_.EncodePng(Picture(40, 40)))});
  const std::optional<Bitmap> first = Saved();
  const platform::ui::Picture shown = Shown("profileImage");
  // One valid PNG serves two cases: cut in half it is truncated, and with kMaxPickedFileBytes of
  // filler appended it exceeds that limit by its own length.
  const std::string png = codec_.EncodePng(Picture(64, 64));
  const struct {
    const char* name;
    GalleryPick pick;
  } cases[] = {
      {"cancelled", {PickOutcome::kCancelled, ""}},
      {"empty path", {PickOutcome::kPicked, ""}},
      {"denied", {PickOutcome::kPermissionDenied, ""}},
      {"not a picture", {PickOutcome::kPicked, WriteFile("notes.png", "just some text")}},
      {"truncated", {PickOutcome::kPicked, WriteFile("cut.png", png.substr(0, png.size() / 2))}},
      {"huge",
       {PickOutcome::kPicked,
        WriteFile("huge.png", png + std::string(ProfileUpdate::kMaxPickedFileBytes, 'x'))}},
      {"missing", {PickOutcome::kPicked, f_.dir.FilePath("gone.png").string()}},
  };
  for (const auto& c : cases) {
    Pick(c.pick);
    EXPECT_EQ(Saved(), first) << c.name;
    EXPECT_EQ(Shown("profileImage"), shown) << c.name;
    EXPECT_EQ(Shown("profileImage1"), shown) << c.name;
  }
  // A count of one shows that the denied case logs this and the other failures do not.
  EXPECT_EQ(f_.CountLogged("Gallery permission denied."), 1);
}

}  // namespace
}  // namespace client
