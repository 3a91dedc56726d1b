/*
 * Keeps picture bytes in one SQLite table and reads the row afresh on each request, so a replaced
 * picture is served from the next request on.
 */
#include "server/markets/catalog_images.h"

#include "server/markets/collect_rows.h"

namespace server::markets {

Status StoreImage(Database& db, std::string_view name, std::string_view png) {
  // The cast stores the bytes as a BLOB however they were bound, and the upsert depends on `name`
  // being unique.
  return AsStatus(
      db.Run("INSERT INTO catalog_images (name, png) VALUES (?, CAST(? AS BLOB))"
             " ON CONFLICT (name) DO UPDATE SET png = excluded.png",
             name, png));
}

Result<std::optional<std::string>> LoadImage(Database& db, std::string_view name) {
  return FirstRow(db.Query("SELECT png FROM catalog_images WHERE name = ?", name),
                  [](const Statement& row) { return row.Text(0); });
}

ImageHandler ServeStoredImage(std::string name) {
  return [name = std::move(name)](RequestContext& ctx) -> std::optional<Image> {
    Result<std::optional<std::string>> png = LoadImage(ctx.db, name);
    // A failed read and an absent row give the same answer here.
    if (!png.ok() || !png->has_value())
      return std::nullopt;
    return Image{"image/png", std::move(**png)};
  };
}

}  // namespace server::markets
