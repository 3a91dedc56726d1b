#include <gtest/gtest.h>

#include "client/payments/download_qr_code.h"
#include "platform/device/clipboard.h"
#include "platform/device/image_codec.h"
#include "platform/ui/image.h"
#include "tests/client/payments/payments_lobby.h"

namespace client {
namespace {

constexpr char kDeposit[] = "depostierequest.php";
constexpr char kQr[] = "qrcode.php";

class DepositTest : public ::testing::Test {
 protected:
  void SetUp() override { f_.OpenFromMenu("OpenDepositPanel"); }
  PaymentsLobby f_;
};

// Each check stops the press with its banner for 2 s and sends nothing; what passes is
// sent with the amount as decimal text and the transaction id as typed.
TEST_F(DepositTest, ChecksInOrderWithTheirTexts) {
  struct Case {
    const char* name;
    float minimum;  // negative: nothing stored
    const char* amount;
    const char* transaction;
    const char* banner;  // empty: sent
  } cases[] = {
      {"below the minimum", 100, "99.5", "UTR123456789", "Depostie Limit 100"},
      {"fractional minimum", 99.5f, "99", "UTR123456789", "Depostie Limit 99.5"},
      {"the minimum passes to the id check", 100, "100", "UTR12345", "invalid transaction id"},
      {"nine characters of any kind", 100, "100", "\u0905 b-c.d/e", ""},
      {"no minimum stored", -1, "0", "123456789", ""},
      {"negative under no minimum", -1, "-1", "123456789", "Depostie Limit 0"},
      {"text after the number", -1, "12abc", "123456789", "Please enter the amount as a number"},
      {"empty amount", -1, "", "123456789", "Please enter the amount as a number"},
      {"exponent", -1, "1e3", "123456789", "Please enter the amount as a number"},
  };
  for (const Case& c : cases) {
    PaymentsLobby f;
    f.OpenFromMenu("OpenDepositPanel");
    if (c.minimum >= 0)
      f.prefs.SetFloat(keys::kDepostielimit, c.minimum);
    f.Put("AmountInput", c.amount);
    f.Put("Depostie.TranstionInput", c.transaction);
    f.Tap("RequestDeposite");
    if (*c.banner == '\0') {
      EXPECT_EQ(f.SentTo(kDeposit), 1u) << c.name;
      continue;
    }
    f.ExpectRefused(kDeposit, c.banner, c.name);
  }
}

// The form holds the token, the amount and the id in order. An acceptance shows for 3 s,
// a refusal for 1 s; neither touches the balances or the fields. A second press while
// the first is in flight sends nothing.
TEST_F(DepositTest, SendsOnceInFlightAndShowsTheAnswer) {
  f_.state.wallet.SetDepositWallet(40);
  f_.Put("AmountInput", "12.50");
  f_.Put("Depostie.TranstionInput", "UTR123456789");
  f_.Tap("RequestDeposite");
  f_.Tap("RequestDeposite");
  ASSERT_EQ(f_.SentTo(kDeposit), 1u);
  EXPECT_EQ(f_.LastFields(kDeposit), (std::vector<std::string>{"verToken=token-1", "amount=12.5",
                                                               "Trastiposn=UTR123456789"}));
  f_.Answer(kDeposit, R"([{"status":1,"winamount":0,"message":"Deposit request submitted"}])");
  EXPECT_EQ(f_.Banner(), "Deposit request submitted");
  EXPECT_EQ(f_.state.wallet.GetDepositWallet(), 40);
  EXPECT_EQ(f_.LabelAt("MainWalletaddfundsPanel").text(), "\u20b940");
  f_.Advance(2.9);
  EXPECT_TRUE(f_.BannerShown());
  f_.Advance(0.2);
  EXPECT_FALSE(f_.BannerShown());

  f_.Tap("RequestDeposite");
  EXPECT_EQ(f_.SentTo(kDeposit), 2u);
  f_.Answer(kDeposit, R"([{"status":0,"message":"Transaction id already used"}])");
  EXPECT_EQ(f_.Banner(), "Transaction id already used");
  f_.Advance(1.1);
  EXPECT_FALSE(f_.BannerShown());
  EXPECT_EQ(static_cast<platform::ui::TextField&>(f_.NodeAt("AmountInput")).text(), "12.50");

  // A failed transfer is silent and frees the button.
  f_.Tap("RequestDeposite");
  f_.http.AnswerOldestTo(kDeposit, test_support::ScriptedHttpClient::Failure("refused"));
  f_.loop.Tick(0);
  EXPECT_FALSE(f_.BannerShown());
  f_.Tap("RequestDeposite");
  EXPECT_EQ(f_.SentTo(kDeposit), 4u);
}

std::string SmallPng() {
  platform::Bitmap bitmap{2, 2, std::vector<std::uint8_t>(16, 200)};
  return platform::PngImageCodec().EncodePng(bitmap);
}

// The payment details load the first time the deposit panel opens, and never again; the
// QR picture comes from the image base address followed by the reply's path.
TEST_F(DepositTest, PaymentDetailsLoadOnceAndShowThePicture) {
  EXPECT_TRUE(f_.NodeAt("DepositPanel").active());
  ASSERT_EQ(f_.SentTo(kQr), 1u);
  EXPECT_EQ(f_.LastFields(kQr), (std::vector<std::string>{"Token=token-1"}));
  f_.Answer(kQr, R"([{"status":0,"UPID":"pay.operator@okbank","QRcode":"qr/pay.png"}])");
  EXPECT_EQ(f_.LabelAt("UPIIDCopy").text(), "pay.operator@okbank");
  const auto& image_request = f_.http.sent().back().request;
  EXPECT_EQ(image_request.method, platform::HttpMethod::kGet);
  EXPECT_EQ(image_request.url, f_.context.urls.image_url + "qr/pay.png");
  const std::string png = SmallPng();
  f_.http.AnswerOldestTo("qr/pay.png", test_support::ScriptedHttpClient::Reply(200, png));
  f_.loop.Tick(0);
  const auto& picture = static_cast<platform::ui::Image&>(f_.NodeAt("targetImage")).picture();
  ASSERT_NE(picture.bytes, nullptr);
  EXPECT_EQ(std::string(picture.bytes->begin(), picture.bytes->end()), png);

  f_.Tap("CloseDepositPanel");
  f_.OpenFromMenu("OpenDepositPanel");
  EXPECT_EQ(f_.SentTo(kQr), 1u);
}

// A download that fails, or bytes that are no picture within the limits, leave the
// placeholder and log the reason; nothing is thrown or drawn.
TEST_F(DepositTest, RefusedPictureKeepsThePlaceholder) {
  const std::string over_cap = SmallPng() + std::string(kMaxQrBytes, 'x');
  struct Case {
    const char* name;
    platform::HttpResult result;
    std::string logged;
  } cases[] = {
      {"failed download", test_support::ScriptedHttpClient::Failure("timed out"), "timed out"},
      {"not a picture", test_support::ScriptedHttpClient::Reply(200, "<html>"),
       "not a picture, or too many pixels"},
      {"over the byte cap", test_support::ScriptedHttpClient::Reply(200, over_cap),
       "picture of " + std::to_string(over_cap.size()) + " bytes is over the limit"},
  };
  for (const Case& c : cases) {
    PaymentsLobby f;
    f.OpenFromMenu("OpenDepositPanel");
    f.Answer(kQr, R"([{"UPID":"pay@ok","QRcode":"qr.png"}])");
    f.http.AnswerOldestTo("/qr.png", c.result);
    f.loop.Tick(0);
    EXPECT_EQ(f.CountLogged("Error downloading image: " + c.logged), 1) << c.name;
    const auto& picture = static_cast<platform::ui::Image&>(f.NodeAt("targetImage")).picture();
    EXPECT_EQ(picture.name, kQrPlaceholderPicture) << c.name;
    EXPECT_EQ(picture.bytes, nullptr) << c.name;
  }
}

// The copy button puts the UPI id on the clipboard and its caption becomes "Copied"; before
// the details arrive it copies an empty text.
TEST_F(DepositTest, CopyButtonCopiesTheUpiId) {
  platform::MemoryClipboard clipboard;
  clipboard.SetText("earlier");
  f_.state.clipboard = &clipboard;
  f_.Tap("CopyButon");
  EXPECT_EQ(clipboard.Text(), "");
  EXPECT_EQ(f_.LabelAt("CopyButonCaption").text(), "Copied");
  f_.Answer(kQr, R"([{"UPID":"pay.operator@okbank","QRcode":"qr.png"}])");
  f_.Tap("CopyButon");
  EXPECT_EQ(clipboard.Text(), "pay.operator@okbank");
  EXPECT_EQ(f_.LabelAt("CopyButonCaption").text(), "Copied");
}

}  // namespace
}  // namespace client
