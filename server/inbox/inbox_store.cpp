/*
 * Checks and stores inbox messages and slider pictures. Limits are tested before any write, and
 * failures come back as Error values. A slide is kept in two places, its bytes through
 * StoreImage() and its position and image name in the slides table, with SlideImageName()
 * supplying the name that links them.
 */
#include "server/inbox/inbox_store.h"

#include "server/core/form.h"
#include "server/markets/catalog_images.h"
#include "server/markets/collect_rows.h"

namespace server::inbox {
namespace {

// The eight bytes that begin every PNG file. Only these are compared; the rest of the picture is
// not decoded.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The limit counts code points, not bytes, so 120 Devanagari letters fit a title although they
// take 360 bytes. Validity is tested before counting.
bool IsText(std::string_view text, size_t max_chars) {
  return !text.empty() && IsValidUtf8(text) && CountCodePoints(text) <= max_chars;
}

}  // namespace

Result<int64_t> AddMessage(Database& db,
                           UserId user,
                           std::string_view title,
                           std::string_view body,
                           int64_t sent_at) {
  if (!IsText(title, kMaxTitleChars))
    return Error{"Title must be 1 to 120 characters", ""};
  if (!IsText(body, kMaxBodyChars))
    return Error{"Message must be 1 to 4000 characters", ""};
  return db.Insert("INSERT INTO inbox_messages (user_id, title, body, sent_at) VALUES (?, ?, ?, ?)",
                   user, title, body, sent_at);
}

Result<std::vector<InboxMessage>> ListMessages(Database& db, UserId user) {
  return markets::CollectRows(
      db.Query("SELECT id, title, body, sent_at FROM inbox_messages WHERE user_id = ? ORDER BY id",
               user),
      [](const Statement& row) {
        return InboxMessage{row.Int(0), row.Text(1), row.Text(2), row.Int(3)};
      });
}

// Deletes by user alone; a user with no messages is a success with a count of 0.
Result<int> DeleteAllMessages(Database& db, UserId user) {
  return db.Run("DELETE FROM inbox_messages WHERE user_id = ?", user);
}

std::string SlideImageName(int position) {
  return "slide-" + std::to_string(position) + ".png";
}

Result<int> AddSlide(Database& db, std::string_view png) {
  if (!png.starts_with(kPngSignature) || png.size() > kMaxSlideBytes) {
    return Error{"A slide must be a PNG file of at most 2 MB", ""};
  }
  Result<std::optional<int64_t>> last = db.QueryInt("SELECT max(position) FROM slides");
  if (!last.ok())
    return last.error();
  // One past the highest position in use: no slides gives 1, and 7 as the highest gives 8.
  const int position = static_cast<int>(last->value_or(0)) + 1;
  // The slides table has the same bound in its CHECK; testing here gives the operator a readable
  // message.
  if (position > kMaxSlides)
    return Error{"The slider holds at most 20 pictures", ""};
  const std::string name = SlideImageName(position);
  // The picture goes in first because slides.image references catalog_images(name). If the insert
  // below fails, the stored picture is left for the caller's transaction.
  if (Status s = markets::StoreImage(db, name, png); !s.ok())
    return s.error();
  Result<int> added = db.Run("INSERT INTO slides (position, image) VALUES (?, ?)", position, name);
  if (!added.ok())
    return added.error();
  return position;
}

Result<std::vector<std::string>> ListSlides(Database& db) {
  return markets::CollectRows(db.Query("SELECT image FROM slides ORDER BY position"),
                              [](const Statement& row) { return row.Text(0); });
}

}  // namespace server::inbox
