/*
 * Builds a UPI payment address and draws it as a greyscale QR picture. The address is
 * percent-encoded text, libqrencode turns text into a square grid of modules, and each dark module
 * is painted as a block of pixels on a white canvas that EncodePng then compresses.
 */
#include "server/markets/payment_qr.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

#include "server/markets/png_encoder.h"

namespace server::markets {
namespace {

constexpr int kModulePixels = 8;
constexpr int kQuietModules = 4;

// A space (0x20) becomes "%20", so "Matka Operator" gives "Matka%20Operator". The loop variable is
// unsigned so that UTF-8 bytes from 0x80 up give a table index of 8 to 15, not a negative one.
std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~' || c == '@';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

std::string UpiPaymentAddress(std::string_view upi_id, std::string_view payee_name) {
  return "upi://pay?pa=" + PercentEncode(upi_id) + "&pn=" + PercentEncode(payee_name) + "&cu=INR";
}

std::optional<std::string> RenderQrPng(std::string_view text) {
  // libqrencode takes a C string, and a string_view need not end in a null byte.
  const std::string terminated(text);
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(terminated.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!code)
    return std::nullopt;

  // The quiet zone counts on both sides: a 21-module symbol gives 29 modules, or 232 pixels a
  // side.
  const int modules = code->width + 2 * kQuietModules;
  RasterImage image;
  image.width = image.height = modules * kModulePixels;
  image.channels = 1;
  image.pixels.assign(static_cast<size_t>(image.width) * image.height, 255);
  for (int y = 0; y < code->width; ++y) {
    for (int x = 0; x < code->width; ++x) {
      // Bit 0 of each module byte is the colour: 1 is dark.
      if ((code->data[y * code->width + x] & 1) == 0)
        continue;
      for (int dy = 0; dy < kModulePixels; ++dy) {
        // The first module row starts at pixel row 32, just below the quiet zone.
        const int row = (y + kQuietModules) * kModulePixels + dy;
        auto* start = &image.pixels[static_cast<size_t>(row) * image.width +
                                    (x + kQuietModules) * kModulePixels];
        std::fill(start, start + kModulePixels, 0);
      }
    }
  }
  return EncodePng(image);
}

}  // namespace server::markets
