/*
 * Holds two constant tables that pair an English caption with its Hindi, and hands each out as a
 * span. A screen's builder passes its table on to make the translator's entries, so a caption used
 * on both screens, such as Language or New password, needs a row in both tables. The English side
 * has to repeat the caption exactly as the layout spells it.
 */
#include "screens/screen_texts.h"

namespace screens {

namespace {

using client::TextTranslation;

// Rows whose two sides are equal, such as OTP or MATKA, read the same in both languages. The
// switch's own captions are among them: English stays English and हिंदी stays हिंदी, so a player
// can find their language whichever one is showing.
constexpr TextTranslation kLogin[] = {
    {"MATKA", "MATKA"},
    {"Play responsibly", "ज़िम्मेदारी से खेलें"},
    {"Sign in", "लॉगिन करें"},
    {"Mobile number", "मोबाइल नंबर"},
    {"Password", "पासवर्ड"},
    {"Are you human?", "क्या आप इंसान हैं?"},
    {"LOGIN", "लॉगिन"},
    {"PLAY AS GUEST", "गेस्ट बनकर खेलें"},
    {"Register", "रजिस्टर करें"},
    {"Forgot password?", "पासवर्ड भूल गए?"},
    {"Promo code (optional)", "प्रोमो कोड (अगर हो)"},
    {"Password (8 or more)", "पासवर्ड (कम से कम 8 अक्षर)"},
    {"SEND OTP", "OTP भेजें"},
    {"Please wait", "कृपया रुकें"},
    {"OTP", "OTP"},
    {"CONFIRM", "पक्का करें"},
    {"Back to sign in", "लॉगिन पर वापस जाएँ"},
    {"Reset password", "नया पासवर्ड बनाएँ"},
    {"OTP (4 digits)", "OTP (4 अंक)"},
    {"New password", "नया पासवर्ड"},
    {"RESET PASSWORD", "पासवर्ड बदलें"},
    {"Language", "भाषा"},
    {"English", "English"},
    {"हिंदी", "हिंदी"},
};

// A third string names the one widget a row is for, where the same English needs different Hindi.
// Deposit is जमा in general but जमा करें for RequestDepositeCaption; Close is बंद करें in general
// but क्लोज़ for the two picker headings. A new caption that reuses an English text with another
// meaning needs such a named row. Case counts as part of the spelling here: Unclear Wallet and
// Unclear wallet have a row each, though their Hindi is the same.
constexpr TextTranslation kLobby[] = {
    // Header and live bets.
    {"Total wallet", "कुल वॉलेट"},
    {"Deposit", "जमा"},
    {"Live bets", "लाइव बेट"},
    {"Unclear", "अनक्लियर"},
    {"Market", "मार्केट"},
    {"Staked", "लगाए"},
    {"Won", "जीते"},
    {"Profit", "मुनाफ़ा"},
    // Lists, menus and dialogs.
    {"Markets", "मार्केट"},
    {"Charts", "चार्ट"},
    {"Close", "बंद करें"},
    {"Do you want to exit?", "क्या आप ऐप से बाहर निकलना चाहते हैं?"},
    {"Exit", "बाहर निकलें"},
    {"Cancel", "रद्द करें"},
    // Settings and payout details.
    {"Profile and password", "प्रोफ़ाइल और पासवर्ड"},
    {"Change picture", "फ़ोटो बदलें"},
    {"Change password", "पासवर्ड बदलें"},
    {"Current password", "अभी का पासवर्ड"},
    {"New password", "नया पासवर्ड"},
    {"Payout details", "पैसे पाने का विवरण"},
    {"Bank account", "बैंक खाता"},
    {"Account holder name", "खाताधारक का नाम"},
    {"Account number", "खाता नंबर"},
    {"IFSC code", "IFSC कोड"},
    {"Bank name", "बैंक का नाम"},
    {"Save bank details", "बैंक विवरण सेव करें"},
    {"UPI", "UPI"},
    {"UPI holder name", "UPI वाले का नाम"},
    {"UPI id", "UPI आईडी"},
    {"Save UPI details", "UPI विवरण सेव करें"},
    // Betting.
    {"Points", "पॉइंट"},
    {"Add Market", "मार्केट जोड़ें"},
    {"Preview", "बेट देखें"},
    {"Submit", "बेट लगाएँ"},
    {"Enter the numbers and the points, then tap Generate", "नंबर और पॉइंट डालें, फिर जनरेट दबाएँ"},
    {"Invalid", "ग़लत"},
    {"Enter Digit", "अंक डालें"},
    {"SP", "SP"},
    {"DP", "DP"},
    {"TP", "TP"},
    {"Enter 4 to 11 different digits", "4 से 11 अलग-अलग अंक डालें"},
    {"Generate", "जनरेट करें"},
    {"Bids", "बेट"},
    {"Total", "कुल"},
    {"Your Bets", "आपकी बेट"},
    {"No.", "क्रम"},
    {"Half", "सेशन"},
    {"Number", "नंबर"},
    {"Open", "ओपन"},
    // In the market pickers "Close" is the market's close session, not a close button.
    {"Close", "क्लोज़", "Picker1CloseHeading"},
    {"Close", "क्लोज़", "Picker2CloseHeading"},
    {"Sangam bets are placed on the open half", "संगम की बेट ओपन सेशन पर लगती है"},
    {"Done", "हो गया"},
    // Payments.
    {"Add Funds", "पैसे जोड़ें"},
    {"Deposit wallet", "जमा वॉलेट"},
    {"Copy", "कॉपी करें"},
    {"Amount", "रकम"},
    {"Transaction id", "ट्रांज़ैक्शन आईडी"},
    {"Deposit", "जमा करें", "RequestDepositeCaption"},
    {"Deposit History", "जमा का इतिहास"},
    {"Back", "पीछे"},
    {"Next", "आगे"},
    {"Reload", "फिर से लोड करें"},
    {"Type", "प्रकार"},
    {"State", "स्थिति"},
    {"Time", "समय"},
    {"Withdraw", "पैसे निकालें"},
    {"Win wallet", "जीत वॉलेट"},
    {"Withdrawal History", "निकासी का इतिहास"},
    {"Tax", "टैक्स"},
    {"Paid", "मिले"},
    {"Unclear Wallet", "अनक्लियर वॉलेट"},
    {"Unclear wallet", "अनक्लियर वॉलेट"},
    {"Transfer", "ट्रांसफ़र करें"},
    {"Unclear Bets", "अनक्लियर बेट"},
    // Charts, rules, inbox and bet history.
    {"Chart", "चार्ट"},
    {"Date", "तारीख"},
    {"Mon", "सोम"},
    {"Tue", "मंगल"},
    {"Wed", "बुध"},
    {"Thu", "गुरु"},
    {"Fri", "शुक्र"},
    {"Sat", "शनि"},
    {"Sun", "रवि"},
    {"Game Rules", "खेल के नियम"},
    {"Inbox", "इनबॉक्स"},
    {"Delete all", "सब हटाएँ"},
    {"Message", "संदेश"},
    {"Bet History", "बेट का इतिहास"},
    {"Filter", "फ़िल्टर"},
    {"Lost", "हारे"},
    {"Pending", "बाकी"},
    {"Apply", "लागू करें"},
    // Side menu.
    {"Support on WhatsApp", "WhatsApp पर मदद"},
    {"Chat", "चैट करें"},
    {"Logout", "लॉगआउट"},
    {"Language", "भाषा"},
    {"English", "English"},
    {"हिंदी", "हिंदी"},
};

}  // namespace

// The span copies nothing: it points into an array with static storage, so it stays valid for the
// whole run and may be kept by the caller. Its length comes from the array, so adding a row needs
// no other change.
std::span<const TextTranslation> LoginTexts() {
  return kLogin;
}
// Same lifetime as LoginTexts; the two spans differ in length, so use size() rather than a fixed
// count.
std::span<const TextTranslation> LobbyTexts() {
  return kLobby;
}

}  // namespace screens
