// State that lives for the whole run of the app and outlives the screens: the balances,
// the caches and selections that several screens share, and the one banner owner. One
// object per run, so that a test can start from a fresh one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "client/foundation/betting_state.h"
#include "client/foundation/wallet.h"
#include "platform/runtime/weak_handle.h"

namespace platform {
class Clipboard;
class GalleryPicker;
class ImageCodec;
class NotificationPermission;
class PushMessaging;
class UrlOpener;
namespace ui {
class TextMeasure;
}
}  // namespace platform

namespace client {

class UserDataManager;

struct RunState {
  Wallet wallet;
  // The one live Lobby controller that owns the message banner; empty while no Lobby is open.
  platform::WeakHandle<UserDataManager> Instance;

  // The body of the last successful "market.php" reply, exactly as received; every reader
  // decodes it again. Empty until the first load.
  std::string MarketsData;
  // The body of the last successful "getpanna.php" reply, exactly as received.
  std::string PananaDataSave;
  // The market last entered (0 before any entry) and the half it was entered for
  // (1 open, 2 close).
  int SelectMarketl = 0;
  int MarketType = 1;
  // The half the user asked for on the last entry attempt: 1 open, 2 close, 0 before any.
  int openclose = 0;
  // The game being played, the bet's market selection and the generator's results.
  BettingState betting;
  // The special game's market selection and the ghara game's chosen markets; the market
  // pickers read them when they mark the rows already chosen.
  std::vector<int> AddMarketbett1;
  std::vector<int> marketIdd;
  // Whether the loading spinners turn; one flag for every spinner.
  bool isAnimating = false;

  // Opens the chat link in another app; set by the program. Null: the chat button only logs.
  platform::UrlOpener* url_opener = nullptr;
  // The device clipboard, where the deposit screen copies the UPI id; set by the program.
  // Null: the copy button only changes its caption.
  platform::Clipboard* clipboard = nullptr;
  // The push-messaging client and the notification permission query; set by the program.
  // Null: push counts as not configured and the permission check does nothing.
  platform::PushMessaging* push_messaging = nullptr;
  platform::NotificationPermission* notification_permission = nullptr;
  // The picture picker and the codec of the profile picture, and the private data folder
  // it is kept in; set by the program. Without a picker the picture button does nothing.
  platform::GalleryPicker* gallery_picker = nullptr;
  const platform::ImageCodec* image_codec = nullptr;
  std::filesystem::path data_folder;
  // The text renderer's measurement, for text moved by its width (the news line).
  const platform::ui::TextMeasure* text_measure = nullptr;
};

}  // namespace client
