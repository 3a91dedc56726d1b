// The Lobby over the scripted server, with the helpers the payment tests share: typing
// into a field, opening a panel from the side menu, the banner's text, the fields of the
// last request to an endpoint, and a history page's reply body.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/store_keys.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text_field.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {

struct HistoryRecord {
  int passyafall = 0;
  float amount = 100;
  float tax = 0;
  float paid = 0;
  std::string type = "UPI";
  std::string time = "2026-05-01 10:00:00";
};

class PaymentsLobby : public LobbyFixture {
 public:
  static constexpr char kToken[] = "token-1";

  PaymentsLobby() {
    prefs.SetString(keys::kToken, kToken);
    OpenLobby();
  }

  // Replaces the field's whole text as pasted text would, unfiltered.
  void Put(std::string_view path, std::string text) {
    auto* field = screens.current()->FindAs<platform::ui::TextField>(path);
    ASSERT_NE(field, nullptr) << path;
    field->SetText(std::move(text));
  }

  // Opens the side panel and taps its entry, as a user would.
  void OpenFromMenu(std::string_view entry) {
    Tap("OpenSidePanel");
    Tap(entry);
  }

  std::string Banner() { return LabelAt("ErrorPanel/ErrorText").text(); }
  bool BannerShown() { return NodeAt("ErrorPanel").active(); }

  // A local refusal: nothing sent to `endpoint`, and the banner shows `text` for 2 s.
  void ExpectRefused(std::string_view endpoint, const std::string& text, const std::string& name) {
    EXPECT_EQ(SentTo(endpoint), 0u) << name;
    EXPECT_EQ(Banner(), text) << name;
    Advance(1.9);
    EXPECT_TRUE(BannerShown()) << name;
    Advance(0.2);
    EXPECT_FALSE(BannerShown()) << name;
  }

  // The form of the last request to `endpoint`, as name=value pairs.
  std::vector<std::string> LastFields(std::string_view endpoint) const {
    std::vector<std::string> fields;
    for (auto it = http.sent().rbegin(); it != http.sent().rend(); ++it) {
      if (!it->request.url.ends_with(endpoint))
        continue;
      for (const auto& field : it->request.fields)
        fields.push_back(field.name + "=" + field.value);
      break;
    }
    return fields;
  }

  static std::string HistoryPage(const std::vector<HistoryRecord>& records,
                                 int total_pages,
                                 int first_status = 1) {
    std::string body = R"({"Depositehistory":[)";
    for (std::size_t i = 0; i < records.size(); ++i) {
      const HistoryRecord& r = records[i];
      if (i > 0)
        body += ",";
      body += R"({"status":)" + std::to_string(i == 0 ? first_status : 1) + R"(,"Amount":)" +
              std::to_string(r.amount) + R"(,"Type":")" + r.type + R"(","passyafall":)" +
              std::to_string(r.passyafall) + R"(,"Time":")" + r.time + R"(","tax":)" +
              std::to_string(r.tax) + R"(,"paidamount":)" + std::to_string(r.paid) +
              R"(,"message":""})";
    }
    return body + R"(],"pagination":{"current_page":1,"total_pages":)" +
           std::to_string(total_pages) + R"(,"total_records":9}})";
  }
};

}  // namespace client
