// The operator's inbox: every opening fetches the list from "getmail.php" (the stored copy
// is written, never shown in place of a fresh answer), a row opens its message by id, and
// delete-all asks "deletemail.php" and fetches the emptied list at once. Both requests carry
// the sign-in token read once, when the Lobby starts.
//
//   screen.Attach<GatMail>(context, inbox_widgets);
//   mail.LoadMail();    // the inbox entry of the side menu
//   mail.OpneMail(7);   // a row's button
//
// Threads: UI thread only.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/history/inbox_layout.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

struct MailItem {
  int id = 0;
  std::string title;
  std::string message;
  std::string timee;
  std::string error;  // only in the server's error answer
};
MATKA_JSON_FIELDS(MailItem, id, title, message, timee, error)

struct MailList {
  std::vector<MailItem> mails;
};
MATKA_JSON_FIELDS(MailList, mails)

// The deletion reply (the inbox's own record, not the sign-in reply).
struct AllResponseData {
  int status = 0;
  std::string message;
};
MATKA_JSON_FIELDS(AllResponseData, status, message)

class GatMail : public platform::ui::Component {
 public:
  GatMail(platform::ui::Screen& screen, AppContext& context, InboxWidgets widgets);

  void LoadMail();
  platform::Task GetMailFromServer();
  void DisplayMails(std::string_view json);
  void OpneMail(int id);
  void deledallmail();
  platform::Task maildeleted();

  const std::map<int, MailItem>& mailDict() const { return mailDict_; }

  void Start() override;

 private:
  AppContext& context_;
  InboxWidgets widgets_;
  std::string token_;
  std::map<int, MailItem> mailDict_;
};

}  // namespace client
