/*
 * Implements two operator commands that turn command-line arguments into calls on the inbox store.
 * Each handler first rejects unknown flags, then reads its arguments, and returns either an error
 * or the line to show the operator. The handlers do not undo partial work themselves; both are
 * registered through TransactionalCommand.
 */
#include "server/inbox/inbox_admin.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "server/inbox/inbox_store.h"
#include "server/markets/collect_rows.h"
#include "server/markets/in_transaction.h"

namespace server {
namespace inbox {
namespace {

constexpr char kEveryone[] = "all";

// Resolves the --mobile value to user ids. The word "all" is tested before the lookup, and an
// empty users table then gives an empty list, not an error.
Result<std::vector<UserId>> Recipients(Database& db, const std::string& mobile) {
  if (mobile == kEveryone) {
    return markets::CollectRows(db.Query("SELECT id FROM users ORDER BY id"),
                                [](const Statement& row) { return row.Int(0); });
  }
  Result<std::optional<int64_t>> user =
      db.QueryInt("SELECT id FROM users WHERE mobile = ?", mobile);
  // Two different failures: the query itself may fail, or it may succeed and find no row.
  if (!user.ok())
    return user.error();
  if (!user->has_value())
    return Error{"no user with mobile " + mobile, ""};
  return std::vector<UserId>{**user};
}

Result<std::string> MessageCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"mobile", "title", "text"}); !s.ok())
    return s.error();
  Result<std::string> mobile = args.Text("mobile");
  Result<std::string> title = args.Text("title");
  Result<std::string> text = args.Text("text");
  for (const Result<std::string>* arg : {&mobile, &title, &text}) {
    if (!arg->ok())
      return arg->error();
  }
  Result<std::vector<UserId>> recipients = Recipients(ctx.db, *mobile);
  if (!recipients.ok())
    return recipients.error();
  // The same title and text are stored once per recipient. The first failure ends the command,
  // leaving the rows already inserted to the surrounding transaction.
  for (UserId user : *recipients) {
    Result<int64_t> id = AddMessage(ctx.db, user, *title, *text, ctx.clock.NowUnixSeconds());
    if (!id.ok())
      return id.error();
  }
  return "sent message \"" + *title + "\" to " + std::to_string(recipients->size()) +
         (recipients->size() == 1 ? " user" : " users");
}

Result<std::string> SlideCommand(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"file"}); !s.ok())
    return s.error();
  Result<std::string> path = args.Text("file");
  if (!path.ok())
    return path.error();
  std::error_code error;
  // With an error code, a missing or unreadable path becomes an ordinary Error instead of an
  // exception.
  const auto size = std::filesystem::file_size(*path, error);
  if (error)
    return Error{"cannot read " + *path, error.message()};
  // Tested before reading, so an oversized file is never loaded into memory. AddSlide() checks the
  // size again, along with the PNG signature.
  if (size > kMaxSlideBytes)
    return Error{"a slide must be a PNG file of at most 2 MB", ""};
  std::ifstream in(*path, std::ios::binary);
  if (!in)
    return Error{"cannot read " + *path, ""};
  // Stream buffer iterators copy raw bytes; formatted reading would skip bytes that look like
  // whitespace and corrupt the picture.
  const std::string png{std::istreambuf_iterator<char>(in), {}};
  Result<int> position = AddSlide(ctx.db, png);
  if (!position.ok())
    return position.error();
  return "added slide " + std::to_string(*position) + " as /images/" + SlideImageName(*position);
}

}  // namespace
}  // namespace inbox

void RegisterInboxAdminCommands(AdminCommands& commands) {
  commands.Register("message", "--mobile M|all --title T --text X",
                    markets::TransactionalCommand(inbox::MessageCommand));
  commands.Register("slide", "--file PNG", markets::TransactionalCommand(inbox::SlideCommand));
}

}  // namespace server
