// Operator messages per user and the slider's pictures.
//
//   Result<int64_t> id = AddMessage(db, user, "Welcome", "Good luck!", clock.NowUnixSeconds());
//   Result<std::vector<InboxMessage>> mails = ListMessages(db, user);
//
// Threads: the thread that owns the connection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server::inbox {

inline constexpr size_t kMaxTitleChars = 120;
inline constexpr size_t kMaxBodyChars = 4000;
inline constexpr int kMaxSlides = 20;
inline constexpr size_t kMaxSlideBytes = 2 * 1024 * 1024;

struct InboxMessage {
  int64_t id = 0;
  std::string title;
  std::string body;
  int64_t sent_at = 0;  // unix seconds
};

// Checks both texts (non-empty UTF-8 within their caps).
Result<int64_t> AddMessage(Database& db,
                           UserId user,
                           std::string_view title,
                           std::string_view body,
                           int64_t sent_at);
// Oldest first.
Result<std::vector<InboxMessage>> ListMessages(Database& db, UserId user);
// Returns how many were deleted.
Result<int> DeleteAllMessages(Database& db, UserId user);

// "slide-<position>.png", the picture name a slide position is served under.
std::string SlideImageName(int position);
// Stores a PNG file's bytes at the next free position (1 to kMaxSlides); returns it.
Result<int> AddSlide(Database& db, std::string_view png);
// Image names in position order.
Result<std::vector<std::string>> ListSlides(Database& db);

}  // namespace server::inbox
