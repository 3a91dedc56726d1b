/*
 * Answers the bet history request: it finds the user from the token, parses the filter, checks the
 * page number, reads that page and writes it as JSON. The steps run in that order and the first
 * failure ends the request, so the database is not asked for history before all the input has
 * passed. Refusals and successes share one reply shape.
 */
#include "server/history/history_endpoints.h"

#include "server/core/server_log.h"
#include "server/history/bet_filter.h"
#include "server/history/bet_history.h"

namespace server {
namespace history {
namespace {

constexpr size_t kMaxFilterChars = 4096;
// With 20 lines a page the offset can reach at most 19,999,980.
constexpr int64_t kMaxPage = 1'000'000;

// current_page repeats the page asked for, even when it lies past total_pages and the list is
// empty.
JsonObject Pagination(int64_t page, const BetHistoryPage& history) {
  return JsonObject()
      .Int("current_page", page)
      .Int("total_pages", history.total_pages)
      .Int("total_records", history.total_records);
}

// Refusals keep the reply's shape (an empty list, one page) so the screen's paging
// stays sane while it shows "Data not Found".
Reply HistoryRefusal(std::string_view message) {
  return ObjectReply(JsonObject()
                         .Int("status", kStatusRefused)
                         .Text("message", message)
                         .Array("MarketdataHistroy", JsonArray())
                         .Object("pagination", Pagination(1, BetHistoryPage{})));
}

// The user id comes from the token and is passed on apart from the filter, whose grammar has no
// user column, so a filter can only narrow that user's own bets.
Reply BetHistory(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok())
    return HistoryRefusal(kTokenRefusalMessage);
  Result<std::string> filter_text = ctx.form.OptionalText("mysqlQuery", kMaxFilterChars);
  if (!filter_text.ok())
    return HistoryRefusal(filter_text.error().message);
  std::optional<BetFilter> filter = ParseBetFilter(*filter_text);
  // Tests whether parsing succeeded, not whether the filter is empty; an empty filter passes and
  // selects every bet of the user.
  if (!filter) {
    ServerLogInfo("mybirds.php: refused a filter outside the grammar");
    return HistoryRefusal("Invalid filter");
  }
  Result<int64_t> page = ctx.form.Integer("page", 1, kMaxPage);
  if (!page.ok())
    return HistoryRefusal(page.error().message);

  Result<BetHistoryPage> history = ReadBetHistory(ctx.db, *user, *filter, *page);
  // The database error's own text is not passed on, unlike the form errors above.
  if (!history.ok())
    return HistoryRefusal("Service unavailable, please try again");
  JsonArray lines;
  for (const BetHistoryLine& line : history->lines) {
    // A named object is needed because AddBetLineFields takes a reference it can add to. Each row
    // carries its own status besides the reply's.
    JsonObject row;
    row.Int("status", kStatusAccepted);
    lines.Add(AddBetLineFields(row, line, ctx.clock));
  }
  return ObjectReply(JsonObject()
                         .Int("status", kStatusAccepted)
                         .Text("message", "")
                         .Array("MarketdataHistroy", lines)
                         .Object("pagination", Pagination(*page, *history)));
}

}  // namespace
}  // namespace history

void RegisterHistoryEndpoints(Router& router, const ServerEnvironment& /*env*/) {
  // The field names listed here match those the handler reads, and kObject matches the ObjectReply
  // it returns on every path.
  router.Handle("mybirds.php", {"verToken", "mysqlQuery", "page"}, history::BetHistory,
                ReplyShape::kObject);
}

}  // namespace server
