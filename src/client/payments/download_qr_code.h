// The operator's payment details on the deposit panel: the UPI id and the QR picture from
// "qrcode.php", fetched once, the first time the panel opens, and the copy button that
// puts the UPI id on the device clipboard.
//
// The picture is downloaded from the image base address followed by the reply's path. It
// is shown only when it is at most kMaxQrBytes long and decodes as a picture of at most
// kMaxQrPixels; otherwise, as on a failed download, the placeholder stays.
//
//   auto& qr = screen.Attach<DownloadQRCode>(context, widgets);
//   qr.Open();  // when the deposit panel is shown
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "client/foundation/app_context.h"
#include "client/payments/deposit_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

// A QR picture needs far less; a larger download is refused before it is decoded.
inline constexpr std::size_t kMaxQrBytes = 1024 * 1024;
inline constexpr std::int64_t kMaxQrPixels = 2048LL * 2048LL;

class DownloadQRCode : public platform::ui::Component {
 public:
  DownloadQRCode(platform::ui::Screen& screen, AppContext& context, DepositWidgets widgets);

  // Starts DownloadQr the first time; later calls do nothing.
  void Open();
  // Fetches the UPI id and the QR picture's path.
  platform::Task DownloadQr();
  // Downloads the picture at the image base address followed by `url`.
  platform::Task DownloadImage(std::string url);
  // Puts the UPI id on the clipboard and sets `TextS` to "Copied".
  void CopyButon(platform::ui::Label& TextS);

  void Start() override;

  // The UPI id the copy button copies; empty until the details have arrived.
  std::string UPIidd;

 private:
  AppContext& context_;
  DepositWidgets widgets_;
  bool opened_ = false;
};

}  // namespace client
