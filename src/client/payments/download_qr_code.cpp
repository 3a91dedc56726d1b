/*
 * Fills in the operator's payment details and serves the copy button. Open starts DownloadQr,
 * which shows the UPI id and starts DownloadImage as a second task for the picture. The picture
 * reaches the screen only after RefusalOf has passed its bytes. CopyButon works from the stored
 * `UPIidd`, so it does not depend on the picture at all.
 */
#include "client/payments/download_qr_code.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "client/foundation/exchange.h"
#include "client/payments/payment_records.h"
#include "platform/device/clipboard.h"
#include "platform/device/image_codec.h"
#include "platform/log/log.h"
#include "platform/runtime/send_awaiter.h"

namespace client {

namespace {

// Why `bytes` may not be shown; empty when they may.
std::string RefusalOf(const std::string& bytes) {
  // The size is tested before decoding, so the decoder never gets an oversized body. Exactly
  // 1,048,576 bytes still pass; one more is refused.
  if (bytes.size() > kMaxQrBytes)
    return "picture of " + std::to_string(bytes.size()) + " bytes is over the limit";
  // The decoded picture is dropped: decoding serves only as the test, and the caller hands the
  // original bytes to the widget.
  if (!platform::PngImageCodec().Decode(bytes, kMaxQrPixels))
    return "not a picture, or too many pixels";
  return {};
}

}  // namespace

DownloadQRCode::DownloadQRCode(platform::ui::Screen& screen,
                               AppContext& context,
                               DepositWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void DownloadQRCode::Start() {
  platform::ui::Label* caption = widgets_.CopyButonCaption;
  widgets_.CopyButon->clicked().Add([this, caption] { CopyButon(*caption); });
}

void DownloadQRCode::Open() {
  if (opened_)
    return;
  // Set before the fetch starts, so it records the attempt and not its success; a failed fetch is
  // not repeated by a later Open.
  opened_ = true;
  tasks().Start(DownloadQr());
}

platform::Task DownloadQRCode::DownloadQr() {
  const Exchanged<QRCode> answer = co_await context_.api.Exchange<QRCode>(endpoint::kQrCode);
  if (!answer.ok())
    co_return;
  // Runs as a task of its own so that the UPI id appears without waiting for the picture.
  // DownloadImage takes the path by value, because `answer` is gone once this task ends.
  tasks().Start(DownloadImage(answer.reply.QRcode));
  widgets_.UPIIDCopy->SetText(answer.reply.UPID);
  UPIidd = answer.reply.UPID;
}

platform::Task DownloadQRCode::DownloadImage(std::string url) {
  // The two parts are joined as they are, with no slash put between them.
  platform::HttpRequest request{platform::HttpMethod::kGet, context_.urls.image_url + url, {}};
  platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!result.transfer_ok) {
    platform::LogError("Error downloading image: " + result.error);
    co_return;
  }
  if (const std::string refusal = RefusalOf(result.body); !refusal.empty()) {
    platform::LogError("Error downloading image: " + refusal);
    co_return;
  }
  if (widgets_.targetImage == nullptr)
    co_return;
  widgets_.targetImage->SetPicture(platform::ui::Picture::FromBytes(
      std::vector<std::uint8_t>(result.body.begin(), result.body.end())));
}

void DownloadQRCode::CopyButon(platform::ui::Label& TextS) {
  if (platform::Clipboard* clipboard = context_.state.clipboard)
    clipboard->SetText(UPIidd);
  else
    platform::LogWarning("No clipboard to copy the UPI id to");
  TextS.SetText("Copied");
}

}  // namespace client
