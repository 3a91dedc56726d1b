#include "desktop/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace desktop {

namespace {

// Near-black surfaces, gold for money, high-contrast text, 48 px touch targets.
constexpr char kStyleSheet[] = R"(
[styleClass="login-screen"], [styleClass="lobby-screen"] { background: #0E0F14; }
[styleClass="loading"] { background: #0E0F14; }
QLabel[styleClass="brand"] { font-size: 40px; font-weight: bold; letter-spacing: 4px; }
QLabel[styleClass="brand-subtitle"] { font-size: 16px; }
QLabel[styleClass="title"] { font-size: 28px; font-weight: bold; }
QLabel[styleClass="panel-title"] { font-size: 22px; font-weight: bold; padding: 6px 0; }
QLabel[styleClass="market-name"] { font-size: 19px; font-weight: bold; }
QLabel[styleClass="market-result"] { background: #0E0F14; border: 2px solid #F5B301; border-radius: 10px;
    padding: 6px 12px; font-size: 22px; font-weight: bold; letter-spacing: 2px; }
QLabel[styleClass="countdown"] { background: #E9EBF1; border: 1px solid #3A4050; border-radius: 14px;
    padding: 6px 12px; font-family: "DejaVu Sans Mono"; font-size: 18px; font-weight: bold; }
QLabel[styleClass="wallet-amount"] { font-size: 18px; font-weight: bold; }
[styleClass="card"] { background: #171A23; border-radius: 18px; margin: 18px; padding: 14px; }
[styleClass="row-card"] { background: #171A23; border-radius: 14px; margin: 4px 0px; padding: 10px; }
[styleClass="header"] { background: #1B1F2B; border-bottom: 2px solid #F5B301; padding: 6px; }
[styleClass="wallet-box"] { background: #11141C; border-radius: 10px; padding: 4px 8px; }
[styleClass="live-bet"] { background: #13261B; border: 1px solid #2FBF71; border-radius: 8px; margin: 4px 8px; }
[styleClass="marquee-line"] { background: #F5B301; min-height: 30px; max-height: 30px; }
[styleClass="side-panel"] { background: #171A23; border-right: 2px solid #F5B301; padding: 12px; }
[styleClass="banner"] { background: #2A3040; border: 2px solid #F5B301; border-radius: 12px; margin: 10px; padding: 10px; }
[styleClass="dialog"] { background: #171A23; border: 2px solid #F5B301; border-radius: 18px; margin: 120px 24px; padding: 18px; }
QLabel[styleClass="dialog-text"] { font-size: 20px; font-weight: bold; }
[styleClass="loading-overlay"] { background: rgba(14, 15, 20, 200); }
[styleClass="home-panel"] { background: #0E0F14; }
[styleClass="side-menu-entry"] { min-height: 48px; border-bottom: 1px solid #2A3040; }
[styleClass="cover"] { background: rgba(14, 15, 20, 215); border-radius: 12px; }
[styleClass="message-lines"] { padding: 8px 18px 24px 18px; }
QLineEdit { background: #0E0F14; border: 2px solid #3A4050; border-radius: 12px;
            min-height: 48px; padding: 0 14px; font-size: 17px; selection-background-color: #F5B301; }
QLineEdit:focus { border-color: #F5B301; }
QLineEdit:disabled { color: #6B7080; }
QComboBox { background: #0E0F14; border: 2px solid #3A4050; border-radius: 12px; min-height: 44px; padding: 0 12px; }
[styleClass="primary-button"] { background: #F5B301; border-radius: 14px; min-height: 52px; }
[styleClass="secondary-button"] { background: #2A3040; border-radius: 14px; min-height: 52px; }
[styleClass="link-button"], [styleClass="chat-button"] { min-height: 44px; }
[styleClass="chat-button"] { background: #25D366; border-radius: 12px; padding: 0 14px; }
[styleClass="icon-button"] { min-width: 48px; min-height: 48px; }
[styleClass="primary-button"]:disabled, [styleClass="secondary-button"]:disabled { background: #3A3F4C; }
QLabel { color: #F4F4F6; }
QLabel[styleClass="wallet-amount"], QLabel[styleClass="brand"], QLabel[styleClass="market-result"],
QLabel[styleClass="countdown"] { color: #F5B301; }
QLabel[styleClass="wallet-caption"], QLabel[styleClass="field-caption"],
QLabel[styleClass="market-time"] { color: #9AA0B0; }
QLabel[styleClass="message"] { color: #FFD166; }
QLabel[styleClass="message-error"] { color: #FF6B6B; }
QLabel[styleClass="marquee"] { color: #0E0F14; font-weight: bold; }
QLabel[styleClass="captcha"] { color: #7FDBFF; font-size: 18px; font-weight: bold; }
[styleClass="link-button"] QLabel { color: #F5B301; }
[styleClass="primary-button"] QLabel { color: #0E0F14; font-weight: bold; }
QScrollBar:vertical { width: 6px; background: transparent; }
QScrollBar::handle:vertical { background: #3A4050; border-radius: 3px; }
)";

}  // namespace

void ApplyTheme(QApplication& app) {
  QFont font;
  font.setFamilies({"Noto Sans", "Noto Sans Devanagari", "DejaVu Sans"});
  font.setPixelSize(15);
  app.setFont(font);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor("#0E0F14"));
  palette.setColor(QPalette::WindowText, QColor("#F4F4F6"));
  palette.setColor(QPalette::Base, QColor("#0E0F14"));
  palette.setColor(QPalette::Text, QColor("#F4F4F6"));
  palette.setColor(QPalette::Button, QColor("#2A3040"));
  palette.setColor(QPalette::ButtonText, QColor("#F4F4F6"));
  palette.setColor(QPalette::PlaceholderText, QColor("#8A90A0"));
  app.setPalette(palette);
  app.setStyleSheet(kStyleSheet);
}

OverlayAnchor AnchorFor(const QString& style_class) {
  if (style_class == "banner") return OverlayAnchor::kTop;
  if (style_class == "message-lines") return OverlayAnchor::kBottom;
  if (style_class == "side-panel") return OverlayAnchor::kLeft;
  if (style_class == "marquee") return OverlayAnchor::kNaturalLeft;
  return OverlayAnchor::kFill;
}

bool FillsRemainingSpace(const QString& style_class) {
  return style_class == "panel-stack";
}

ChildAlignment AlignmentFor(const QString& style_class) {
  if (style_class == "loading" || style_class.endsWith("button") || style_class == "cover" ||
      style_class == "dialog" || style_class == "loading-overlay") {
    return ChildAlignment::kCentred;
  }
  return ChildAlignment::kStart;
}

}  // namespace desktop
