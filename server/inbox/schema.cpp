/*
 * Supplies the migration that creates the inbox and slider tables.
 */
#include "server/inbox/schema.h"

namespace server {

// The index on (user_id, id) serves the listing of one user's messages in id order. The position
// limit of 20 repeats kMaxSlides, so the two must change together.
std::vector<Migration> InboxMigrations() {
  return {
      {"inbox-001", R"sql(
CREATE TABLE inbox_messages (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  title TEXT NOT NULL CHECK (length(title) >= 1),
  body TEXT NOT NULL CHECK (length(body) >= 1),
  sent_at INTEGER NOT NULL
);
CREATE INDEX inbox_messages_by_user ON inbox_messages(user_id, id);

-- The slider shows its pictures in position order; the pictures live in catalog_images.
CREATE TABLE slides (
  position INTEGER PRIMARY KEY CHECK (position BETWEEN 1 AND 20),
  image TEXT NOT NULL REFERENCES catalog_images(name)
);
)sql"},
  };
}

}  // namespace server
