/*
 * Answers the client's catalog requests with JSON built from the stored markets, results, rules
 * and payment details. Except for MarketList, each handler first checks the session token, then
 * reads its data and builds the reply. RegisterMarketsEndpoints binds the handlers to their paths
 * and form fields, and adds the stored QR picture. The handlers write nothing to the database
 * themselves.
 */
#include "server/markets/markets_endpoints.h"

#include "server/core/sessions.h"
#include "server/games/game_type.h"
#include "server/markets/catalog_images.h"
#include "server/markets/local_day.h"
#include "server/markets/market_store.h"
#include "server/markets/operator_content.h"
#include "server/markets/result_calendar.h"

namespace server {
namespace markets {
namespace {

// Sent for failed database reads in place of the error's own message, so storage details do not
// reach the client.
constexpr char kUnavailable[] = "Service unavailable, please try again";

// The market list needs no token: the client asks before and after sign-in alike.
Reply MarketList(RequestContext& ctx) {
  Result<std::vector<Market>> markets = ListMarkets(ctx.db);
  if (!markets.ok())
    return ctx.Refuse(kUnavailable);
  // One query fetches the results of all markets for today, and the loop looks each market up in
  // the map instead of querying again.
  Result<std::map<int, DayResult>> results = ResultsOfDay(ctx.db, LocalDay(ctx.clock));
  if (!results.ok())
    return ctx.Refuse(kUnavailable);

  JsonArray list;
  for (const Market& market : *markets) {
    // A market with no row today is still listed; its empty DayResult prints as "***-**-***".
    auto result = results->find(market.id);
    list.Add(
        JsonObject()
            .Int("status", kStatusAccepted)
            .Int("id", market.id)
            .Text("marketname", market.name)
            .Text("result", ResultText(result == results->end() ? DayResult{} : result->second))
            .Text("opentime", market.open_time)
            .Text("closetime", market.close_time));
  }
  return ArrayReply(list);
}

Reply Calendar(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  // The "calendar" field carries a market id. The upper bound keeps the value within int, so the
  // cast below loses nothing.
  Result<int64_t> market_id = ctx.form.Integer("calendar", 1, 1'000'000);
  if (!market_id.ok())
    return ctx.Refuse(market_id.error().message);
  Result<std::optional<Market>> market = FindMarket(ctx.db, static_cast<int>(*market_id));
  if (!market.ok())
    return ctx.Refuse(kUnavailable);
  if (!market->has_value())
    return ctx.Refuse("Market not found");

  // Takes today from the same local clock as the market list, so both agree on which day is
  // current.
  Result<std::vector<CalendarWeek>> weeks =
      BuildResultCalendar(ctx.db, (*market)->id, LocalDate(ctx.clock.LocalNow()));
  if (!weeks.ok())
    return ctx.Refuse(kUnavailable);
  JsonArray data;
  for (const CalendarWeek& week : *weeks) {
    JsonObject row;
    row.Text("time", week.time);
    for (size_t i = 0; i < week.days.size(); ++i) {
      // Keys are numbered from the index: "day0", "day1" and so on.
      row.Text("day" + std::to_string(i), week.days[i]);
    }
    data.Add(row);
  }
  return ObjectReply(
      JsonObject().Int("status", kStatusAccepted).Text("message", "").Array("data", data));
}

Reply GameMenu(RequestContext& ctx) {
  // The user is needed only to prove the sign-in; the menu does not depend on who asks.
  Result<UserId> user = RequireUser(ctx, "Token");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  JsonArray menu;
  for (const games::GameType& type : games::GameTypes()) {
    menu.Add(JsonObject()
                 .Int("status", kStatusAccepted)
                 .Int("id", type.code)
                 .Text("pannaname", type.label)
                 .Text("message", ""));
  }
  return ArrayReply(menu);
}

// The client encloses this bare array under "rules" itself; a refusal is an object so
// that the client finds no rule list in it rather than an empty rule.
Reply Rules(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "Token");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  Result<std::vector<GameRule>> rules = ListRules(ctx.db);
  if (!rules.ok())
    return ctx.Refuse(kUnavailable);
  JsonArray list;
  for (const GameRule& rule : *rules) {
    // The id goes out as text here, while the market list and the game menu send theirs as
    // numbers.
    list.Add(JsonObject().Text("id", std::to_string(rule.id)).Text("pannaname", rule.text));
  }
  return ArrayReply(list);
}

Reply PaymentQr(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "Token");
  if (!user.ok())
    return TokenRefusal(ctx.shape);
  Result<std::optional<PaymentDetails>> details = LoadPaymentDetails(ctx.db);
  if (!details.ok())
    return ctx.Refuse(kUnavailable);
  // Details that were not set are an ordinary state with its own message, kept apart from a failed
  // read.
  if (!details->has_value())
    return ctx.Refuse("Deposits are not available right now");
  return ArrayReply(JsonObject()
                        .Int("status", kStatusAccepted)
                        .Text("UPID", (*details)->upi_id)
                        .Text("QRcode", (*details)->qr_image)
                        .Text("message", ""));
}

}  // namespace
}  // namespace markets

// Each field list names the token as its handler reads it: "verToken" for the calendar, "Token"
// for the others that need one. A change must be made in both places. The rules are registered as
// kObject although their successful reply is an array, because that shape is the one a token
// refusal takes.
void RegisterMarketsEndpoints(Router& router, const ServerEnvironment& /*env*/) {
  router.Handle("market.php", {}, markets::MarketList);
  router.Handle("calendar.php", {"verToken", "calendar"}, markets::Calendar, ReplyShape::kObject);
  router.Handle("getpanna.php", {"Token"}, markets::GameMenu);
  router.Handle("getrules.php", {"Token"}, markets::Rules, ReplyShape::kObject);
  router.Handle("qrcode.php", {"Token"}, markets::PaymentQr);
  // The handler owns its copy of the name and looks the picture up per request, so a QR code
  // stored after start-up is served without registering again.
  router.HandleImage(std::string(markets::kPaymentQrImage),
                     markets::ServeStoredImage(std::string(markets::kPaymentQrImage)));
}

}  // namespace server
