/*
 * Runs a picked picture through a chain in which each step can stop the rest: read with a size
 * cap, decode, scale down, encode as PNG, write to the data folder, and show. The views change
 * last, so a failure anywhere leaves the earlier picture on screen. At start the saved file is
 * read back and must decode before it takes the same final step into the views. The codec, gallery
 * picker and data folder come from the shared app state, and the first two may be null.
 */
#include "client/account/profile_update.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/device/bitmap_scale.h"
#include "platform/device/gallery_picker.h"
#include "platform/device/image_codec.h"
#include "platform/device/private_file.h"
#include "platform/log/log.h"

namespace client {

ProfileUpdate::ProfileUpdate(platform::ui::Screen& screen,
                             AppContext& context,
                             platform::ui::Image* profile_image,
                             platform::ui::Image* profile_image1,
                             platform::ui::Button* picture_button)
    : Component(screen),
      profileImage(profile_image),
      profileImage1(profile_image1),
      context_(context),
      picture_button_(picture_button) {}

void ProfileUpdate::Start() {
  if (picture_button_ != nullptr)
    picture_button_->clicked().Add([this] { OpenGallery(); });
  LoadProfileImage();
}

void ProfileUpdate::OpenGallery() {
  platform::GalleryPicker* picker = context_.state.gallery_picker;
  if (picker == nullptr) {
    platform::LogWarning("No gallery on this device.");
    return;
  }
  // The gallery can answer after this component is gone or stopped, so the callback holds a weak
  // handle and checks both before touching anything.
  picker->Pick("image/*", [weak = weak_factory_.GetWeakHandle()](platform::GalleryPick pick) {
    ProfileUpdate* self = weak.Get();
    if (self == nullptr || self->stopped())
      return;
    switch (pick.outcome) {
      case platform::PickOutcome::kPermissionDenied:
        platform::LogError("Gallery permission denied.");
        return;
      case platform::PickOutcome::kCancelled:
        return;
      case platform::PickOutcome::kPicked:
        if (!pick.path.empty())
          self->TakePicked(pick.path);
        return;
    }
  });
}

void ProfileUpdate::TakePicked(const std::string& path) {
  const platform::ImageCodec* codec = context_.state.image_codec;
  if (codec == nullptr)
    return;
  std::string error;
  // The cap is 32u << 20, or 33,554,432 bytes, and limits what is held in memory before decoding.
  const std::optional<std::string> bytes =
      platform::ReadFileCapped(path, kMaxPickedFileBytes, &error);
  if (!bytes) {
    platform::LogWarning("Profile image not taken: " + error);
    return;
  }
  // Decoding comes before anything is written, so a file that is not a usable picture never
  // replaces the saved one.
  const std::optional<platform::Bitmap> picture = codec->Decode(*bytes, platform::kMaxImagePixels);
  if (!picture) {
    platform::LogWarning("Profile image not taken: " + path +
                         " is not a whole picture of at most 4096 x 4096 pixels");
    return;
  }
  const platform::Bitmap readable = MakeTextureReadable(*picture);
  const std::string png = SaveProfileImage(readable);
  // An empty result means nothing was written; showing the picture anyway would put up one that is
  // lost at the next start.
  if (!png.empty())
    Show(png);
}

platform::Bitmap ProfileUpdate::MakeTextureReadable(const platform::Bitmap& sourceTexture) const {
  return platform::ScaledToFit(sourceTexture, kAvatarSide);
}

std::string ProfileUpdate::SaveProfileImage(const platform::Bitmap& texture) {
  const platform::ImageCodec* codec = context_.state.image_codec;
  std::string png = codec != nullptr ? codec->EncodePng(texture) : std::string();
  if (png.empty()) {
    platform::LogError("Profile image not saved: the picture could not be encoded");
    return {};
  }
  // With an empty folder the path below would be just "profile.png", relative to the working
  // directory, so saving is refused.
  if (context_.state.data_folder.empty()) {
    platform::LogError("Profile image not saved: no private data folder");
    return {};
  }
  const std::filesystem::path path = context_.state.data_folder / kFileName;
  if (std::optional<std::string> error = platform::ReplaceFile(path, png)) {
    platform::LogError("Profile image not saved: " + *error);
    return {};
  }
  // Set after the write has succeeded, so a failed save leaves the path of the earlier picture, if
  // there was one.
  imagePath = path.string();
  platform::LogInfo("Profile image saved at: " + imagePath);
  return png;
}

void ProfileUpdate::LoadProfileImage() {
  const std::filesystem::path path = context_.state.data_folder / kFileName;
  std::error_code ec;
  // The error_code overload of exists does not throw; a folder that cannot be examined is treated
  // like one without a picture, and the default stays.
  if (context_.state.data_folder.empty() || !std::filesystem::exists(path, ec))
    return;
  std::string error;
  const std::optional<std::string> png =
      platform::ReadFileCapped(path, kMaxPickedFileBytes, &error);
  const platform::ImageCodec* codec = context_.state.image_codec;
  // The views show only a picture that decodes; a damaged file keeps the default.
  if (!png || codec == nullptr || !codec->Decode(*png, platform::kMaxImagePixels)) {
    // The bracketed reason appears when the read left an error text; a missing codec or a file
    // that does not decode is reported by path alone.
    platform::LogWarning("Profile image not loaded from: " + path.string() +
                         (error.empty() ? "" : " (" + error + ")"));
    return;
  }
  imagePath = path.string();
  Show(*png);
  platform::LogInfo("Profile image loaded from: " + imagePath);
}

void ProfileUpdate::Show(const std::string& png) {
  // The PNG text is copied into a byte vector once, and the one picture built from it serves both
  // views. Either view may be null and is then skipped.
  const platform::ui::Picture picture =
      platform::ui::Picture::FromBytes(std::vector<std::uint8_t>(png.begin(), png.end()));
  for (platform::ui::Image* view : {profileImage, profileImage1}) {
    if (view != nullptr)
      view->SetPicture(picture);
  }
}

}  // namespace client
