// Runs a change in one write transaction, committed only when the change succeeds, so
// an operator command either does all it says or nothing.
//
//   Result<std::string> line = InTransaction(db, [&]() -> Result<std::string> { ... });
//   commands.Register("rules", "--id N --text T", TransactionalCommand(RulesCommand));
//
// Threads: the thread that owns the connection.
#pragma once

#include "server/admin/admin_commands.h"
#include "server/core/database.h"
#include "server/core/result.h"
#include "server/core/transaction.h"

namespace server::markets {

template <typename Change>
auto InTransaction(Database& db, Change change) -> decltype(change()) {
  Transaction tx(db);
  if (!tx.ok())
    return tx.error();
  auto done = change();
  if (!done.ok())
    return done;
  if (Status s = tx.Commit(); !s.ok())
    return s.error();
  return done;
}

// An admin command whose every change lands together or not at all.
inline AdminHandler TransactionalCommand(AdminHandler handler) {
  return [handler = std::move(handler)](AdminContext& ctx, const AdminArgs& args) {
    return InTransaction(ctx.db, [&] { return handler(ctx, args); });
  };
}

}  // namespace server::markets
