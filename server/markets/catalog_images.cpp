#include "server/markets/catalog_images.h"

namespace server::markets {

Status StoreImage(Database& db, std::string_view name, std::string_view png) {
  Result<int> stored = db.Run(
      "INSERT INTO catalog_images (name, png) VALUES (?, CAST(? AS BLOB))"
      " ON CONFLICT (name) DO UPDATE SET png = excluded.png",
      name, png);
  if (!stored.ok())
    return stored.error();
  return Status::Ok();
}

Result<std::optional<std::string>> LoadImage(Database& db, std::string_view name) {
  Result<Statement> rows = db.Query("SELECT png FROM catalog_images WHERE name = ?", name);
  if (!rows.ok())
    return rows.error();
  Result<bool> row = rows->Step();
  if (!row.ok())
    return row.error();
  if (!*row)
    return std::optional<std::string>();
  return std::optional<std::string>(rows->Text(0));
}

ImageHandler ServeStoredImage(std::string name) {
  return [name = std::move(name)](RequestContext& ctx) -> std::optional<Image> {
    Result<std::optional<std::string>> png = LoadImage(ctx.db, name);
    if (!png.ok() || !png->has_value())
      return std::nullopt;
    return Image{"image/png", std::move(**png)};
  };
}

}  // namespace server::markets
