/*
 * Fetches the user's messages, keeps them by id and shows them as list rows, with one message at a
 * time in the reading panel. LoadMail starts a task that awaits the reply, encloses it under
 * "mails", stores that text and hands the same text to DisplayMails, which rebuilds the rows and
 * `mailDict_` together. OpneMail reads that map alone, so it finds nothing until a list has been
 * displayed. Delete-all sends its own request and, on status 1, goes back through LoadMail. Both
 * requests send `token_`, so Start has to run before either.
 */
#include "client/history/gat_mail.h"

#include <optional>
#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/stored_reply.h"
#include "client/foundation/user_data_manager.h"
#include "platform/json/decode.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"

namespace client {

GatMail::GatMail(platform::ui::Screen& screen, AppContext& context, InboxWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {
  widgets_.deledallmail->clicked().Add([this] { deledallmail(); });
}

void GatMail::Start() {
  token_ = context_.prefs.GetString(keys::kToken);
}

void GatMail::LoadMail() {
  tasks().Start(GetMailFromServer());
}

platform::Task GatMail::GetMailFromServer() {
  std::vector<std::string> values;
  // The request takes a copy, so `token_` is still there for the next one.
  std::optional<std::string> token = token_;
  Exchanged<RawBody> answer = co_await context_.api.Exchange<RawBody>(
      endpoint::kGetMail, std::move(values), std::move(token));
  if (!answer.handled()) {
    platform::LogError("API Error: " + answer.error);
    co_return;
  }
  const std::string enclosed = EncloseReply("mails", answer.body);
  platform::LogInfo(enclosed + "now get new mail");
  context_.prefs.SetString(keys::kMailCache, enclosed);
  context_.prefs.SetString(keys::kLastMailFetch, RunningTimeText(context_.clock.UptimeSeconds()));
  DisplayMails(enclosed);
}

void GatMail::DisplayMails(std::string_view json) {
  // Rows and map are emptied before decoding, so a reply that does not decode, or holds an error,
  // leaves an empty inbox instead of the earlier messages.
  widgets_.MailContainer->RemoveAllRows();
  mailDict_.clear();
  auto decoded = platform::json::Decode<MailList>(json);
  if (!decoded) {
    platform::LogError("Mails could not be decoded: " + decoded.error());
    return;
  }
  const std::vector<MailItem>& mails = decoded->mails;
  // A single item with `error` filled in is the server's answer, not a mail, and gets no row.
  if (mails.size() == 1 && !mails[0].error.empty()) {
    platform::LogInfo("Server returned: " + mails[0].error);
    return;
  }
  for (const MailItem& mail : mails) {
    // A repeated id overwrites the earlier entry, so both of its rows would open the later
    // message.
    mailDict_[mail.id] = mail;
    platform::ui::Node* row = widgets_.MailContainer->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < MailRowText::kCount)
      continue;
    texts[MailRowText::kTitle]->SetText(mail.title);
    texts[MailRowText::kTime]->SetText(mail.timee);
    texts[MailRowText::kId]->SetText(std::to_string(mail.id));
  }
}

void GatMail::OpneMail(int id) {
  platform::LogInfo(std::to_string(id));
  // Uses find, not operator[], which would insert an empty mail for an unknown id.
  const auto mail = mailDict_.find(id);
  if (mail == mailDict_.end())
    return;
  widgets_.MailOpenPanel->SetActive(true);
  widgets_.MailOpentext->SetText(mail->second.message);
  widgets_.MailOpentextTime->SetText("\n\n" + mail->second.timee);
  platform::LogInfo("Message: " + mail->second.message);
}

void GatMail::deledallmail() {
  tasks().Start(maildeleted());
}

platform::Task GatMail::maildeleted() {
  std::string address = context_.urls.api_url;
  platform::LogInfo(address.append(endpoint::kDeleteMail));
  std::vector<std::string> values;
  std::optional<std::string> token = token_;
  Exchanged<ObjectReply<AllResponseData>> answer =
      co_await context_.api.Exchange<ObjectReply<AllResponseData>>(
          endpoint::kDeleteMail, std::move(values), std::move(token));
  if (!answer.handled()) {
    platform::LogError("Server Response: error - " + answer.error);
    co_return;
  }
  // A body that does not decode is already in the log; there is no message to show.
  if (!answer.ok())
    co_return;
  const AllResponseData& reply = answer.reply.value;
  UserDataManager::ErrorView(context_, reply.message, 3);
  // Other status values show their message too, but leave the list as it is.
  if (reply.status == 1)
    LoadMail();
}

}  // namespace client
