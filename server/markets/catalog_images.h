// Pictures the catalog generates (the payment QR code, slides), kept in the database so
// that the admin process and the running server see the same files, and served by name
// under /images/.
//
//   Status s = StoreImage(db, "upi-qr.png", png_bytes);
//   Result<std::optional<std::string>> png = LoadImage(db, "upi-qr.png");
//
// Threads: the thread that owns the connection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/router.h"

namespace server::markets {

inline constexpr std::string_view kPaymentQrImage = "upi-qr.png";

// Replaces the picture of that name.
Status StoreImage(Database& db, std::string_view name, std::string_view png);
Result<std::optional<std::string>> LoadImage(Database& db, std::string_view name);

// A /images/ handler that answers the stored picture of that name, or 404 without one.
ImageHandler ServeStoredImage(std::string name);

}  // namespace server::markets
