// The profile picture: picked from the device's gallery, shown in the settings panel and
// the side panel, and kept as "profile.png" in the private data folder, where it survives
// restarts, sign-outs and sign-ins as someone else (it belongs to the phone). A pick that
// is not a picture, is truncated or too large changes nothing and is logged.
//
//   screen.Attach<ProfileUpdate>(context, settings.profileImage, frame.profileImage1,
//                                settings.OpenGallery);
//
// Threads: UI thread only; the picker answers on the UI thread.
#pragma once

#include <cstddef>
#include <string>

#include "client/foundation/app_context.h"
#include "platform/device/bitmap.h"
#include "platform/runtime/weak_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"

namespace client {

class ProfileUpdate : public platform::ui::Component {
 public:
  static constexpr char kFileName[] = "profile.png";
  // The saved picture's longer side at most, in pixels: an avatar, not the photo.
  static constexpr int kAvatarSide = 512;
  // A picked file larger than this is refused before it is read.
  static constexpr std::size_t kMaxPickedFileBytes = 32u << 20;

  ProfileUpdate(platform::ui::Screen& screen,
                AppContext& context,
                platform::ui::Image* profile_image,
                platform::ui::Image* profile_image1,
                platform::ui::Button* picture_button);

  // The picture button: asks the gallery for one image and takes it.
  void OpenGallery();
  // A copy whose pixels can be encoded. Decoded pixels are always readable here, so the
  // copy is where the picture is brought to avatar size.
  platform::Bitmap MakeTextureReadable(const platform::Bitmap& sourceTexture) const;
  // Encodes `texture` as PNG and writes it to "profile.png"; the PNG bytes, or empty when
  // nothing was written.
  std::string SaveProfileImage(const platform::Bitmap& texture);
  // Shows the saved picture, if there is one.
  void LoadProfileImage();

  void Start() override;

  platform::ui::Image* profileImage;
  platform::ui::Image* profileImage1;
  // Full path of the saved picture, once saved or loaded.
  std::string imagePath;

 private:
  void TakePicked(const std::string& path);
  void Show(const std::string& png);

  AppContext& context_;
  platform::ui::Button* picture_button_;
  platform::WeakHandleFactory<ProfileUpdate> weak_factory_{this};
};

}  // namespace client
