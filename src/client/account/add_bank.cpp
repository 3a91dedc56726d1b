/*
 * Fills the payout fields from the preferences, tests what the user typed and sends the bank set
 * or the UPI set to the server. Each button handler runs its own tests and then starts a task, and
 * both tasks end in the shared Send. Preferences change only after an accepted reply, so a refused
 * or failed request leaves the earlier details stored. Each set has its own in-flight guard, so
 * one can be sent while the other is waiting.
 */
#include "client/account/add_bank.h"

#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/replies.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/user_data_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

using platform::ui::TextField;

// A missing widget reads as empty text, so it fails the length tests below instead of being
// dereferenced.
std::string TextOf(const TextField* field) {
  return field != nullptr ? field->text() : "";
}

// Counts characters, not bytes, so a holder's name in a non-Latin script is measured as the user
// sees it.
std::size_t LengthOf(const TextField* field) {
  return platform::ui::CountUtf8Characters(TextOf(field));
}

// The server sends "0" for details never entered.
bool Entered(const std::string& stored) {
  return !stored.empty() && stored != "0";
}

}  // namespace

AddBank::AddBank(platform::ui::Screen& screen, AppContext& context, PayoutWidgets widgets)
    : Component(screen),
      context_(context),
      widgets_(widgets),
      bank_in_flight_(widgets.UpdateBank),
      upi_in_flight_(widgets.UpdateUpi) {}

// The fields of each set in the order of its request's values.
std::vector<AddBank::StoredField> AddBank::BankFields() const {
  // Send pairs these with the request's values by index, so a change of order here needs the same
  // change in UpdateBank's call.
  return {{widgets_.AccountNumberInput, keys::kAccount},
          {widgets_.IFSCCodeInput, keys::kIfsccode},
          {widgets_.BankHolderInput, keys::kHolderbank},
          {widgets_.BankNameInput, keys::kBankname}};
}
std::vector<AddBank::StoredField> AddBank::UpiFields() const {
  return {{widgets_.UPIHolderNameInput, keys::kHolderupi}, {widgets_.UPIIdInput, keys::kUpiid}};
}

void AddBank::Start() {
  platform::Prefs& prefs = context_.prefs;
  // The account number alone decides for the whole bank set, and the UPI id for the UPI set. If it
  // was never entered, the other fields of that set stay untouched even when they have stored
  // values.
  const bool bank = Entered(prefs.GetString(keys::kAccount));
  const bool upi = Entered(prefs.GetString(keys::kUpiid));
  for (const auto& [fields, entered] : {std::pair{BankFields(), bank}, {UpiFields(), upi}}) {
    if (!entered)
      continue;
    for (const StoredField& f : fields) {
      if (f.field != nullptr)
        f.field->SetText(prefs.GetString(f.key));
    }
  }
  if (widgets_.UpdateBank != nullptr)
    widgets_.UpdateBank->clicked().Add([this] { UpdateBank(); });
  if (widgets_.UpdateUpi != nullptr)
    widgets_.UpdateUpi->clicked().Add([this] { UpdateUpi(); });
}

void AddBank::UpdateBank() {
  if (bank_in_flight_.busy())
    return;
  // The first failing test names its field.
  const struct {
    const TextField* field;
    std::size_t shortest;
    const char* message;
  } kTests[] = {
      {widgets_.AccountNumberInput, 10, "Account Number Empty !"},
      {widgets_.IFSCCodeInput, 5, "IFSC Code Empty !"},
      {widgets_.BankHolderInput, 3, "Bank Holder Name Empty !"},
      {widgets_.BankNameInput, 3, "Bank Name Empty !"},
  };
  // The limits are inclusive: an account number of 9 characters is refused and one of 10 goes on
  // to the IFSC test. Only the first failure is shown.
  for (const auto& test : kTests) {
    if (LengthOf(test.field) < test.shortest) {
      UserDataManager::ErrorView(context_, test.message, 2);
      return;
    }
  }
  tasks().Start(Updatebank(TextOf(widgets_.AccountNumberInput), TextOf(widgets_.IFSCCodeInput),
                           TextOf(widgets_.BankHolderInput), TextOf(widgets_.BankNameInput)));
}

platform::Task AddBank::Updatebank(std::string text1,
                                   std::string text2,
                                   std::string text3,
                                   std::string text4) {
  // Begin() is called here and not in UpdateBank, so a direct call of this method skips both the
  // busy() check and the length tests.
  return Send(endpoint::kChangeBank, BankFields(),
              {std::move(text1), std::move(text2), std::move(text3), std::move(text4)},
              bank_in_flight_.Begin());
}

void AddBank::UpdateUpi() {
  if (upi_in_flight_.busy())
    return;
  // The shortest accepted input is 4 characters for the holder and 5 for the id; both tests share
  // one message.
  if (LengthOf(widgets_.UPIHolderNameInput) <= 3 || LengthOf(widgets_.UPIIdInput) <= 4) {
    UserDataManager::ErrorView(context_, "UPI / holder Empty", 2);
    return;
  }
  tasks().Start(UpdateUpi(TextOf(widgets_.UPIHolderNameInput), TextOf(widgets_.UPIIdInput)));
}

platform::Task AddBank::UpdateUpi(std::string text1, std::string text2) {
  return Send(endpoint::kChangeUpi, UpiFields(), {std::move(text1), std::move(text2)},
              upi_in_flight_.Begin());
}

platform::Task AddBank::Send(std::string_view endpoint,
                             std::vector<StoredField> fields,
                             std::vector<std::string> values,
                             RequestInFlight::Pass /*pass*/) {
  // The form is moved into the exchange, while `values` must outlive the await to be stored and
  // shown afterwards. The unnamed pass is a coroutine parameter, so it too is kept until the
  // coroutine is done.
  std::vector<std::string> form = values;
  const Exchanged<ChangePassResponse> answer =
      co_await context_.api.Exchange<ChangePassResponse>(endpoint, std::move(form));
  if (!answer.ok())
    co_return;
  if (answer.reply.status != 1) {
    UserDataManager::ErrorView(context_, answer.reply.message, 1);
    co_return;
  }
  // `values` needs at least as many entries as `fields`. The fields get the text that was sent,
  // which replaces anything typed while the request was under way.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    context_.prefs.SetString(fields[i].key, values[i]);
    if (fields[i].field != nullptr)
      fields[i].field->SetText(values[i]);
  }
  UserDataManager::ErrorView(context_, answer.reply.message, 3);
}

}  // namespace client
