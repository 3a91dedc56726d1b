// The deposit screen's QR code: a UPI payment address rendered as a PNG picture.
//
//   std::string address = UpiPaymentAddress("operator@upi", "Matka Operator");
//   std::optional<std::string> png = RenderQrPng(address);
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server::markets {

// "upi://pay?pa=<id>&pn=<name>&cu=INR" with both values percent-encoded.
std::string UpiPaymentAddress(std::string_view upi_id, std::string_view payee_name);

// The QR symbol of `text` (error correction M), 8 pixels per module with a four-module
// quiet zone, black on white. Nothing when the text does not fit a QR symbol.
std::optional<std::string> RenderQrPng(std::string_view text);

}  // namespace server::markets
