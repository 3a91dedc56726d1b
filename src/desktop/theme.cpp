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
[styleClass="card"] { background: #171A23; border-radius: 18px; margin: 18px; padding: 14px; }
[styleClass="header"] { background: #1B1F2B; border-bottom: 2px solid #F5B301; padding: 6px; }
[styleClass="wallet-box"] { background: #11141C; border-radius: 10px; padding: 4px 8px; }
[styleClass="live-bet"] { background: #13261B; border: 1px solid #2FBF71; border-radius: 8px; margin: 4px 8px; }
[styleClass="marquee-line"] { background: #F5B301; min-height: 30px; max-height: 30px; }
[styleClass="side-panel"] { background: #171A23; border-right: 2px solid #F5B301; padding: 12px; }
[styleClass="banner"] { background: #E23D3D; border-radius: 12px; margin: 10px; padding: 10px; }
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
  if (style_class == "loading" || style_class.endsWith("button") || style_class == "cover") {
    return ChildAlignment::kCentred;
  }
  return ChildAlignment::kStart;
}

QColor TextColorFor(const QString& style_class) {
  if (style_class == "wallet-amount" || style_class == "brand") return QColor("#F5B301");
  if (style_class == "wallet-caption" || style_class == "field-caption") return QColor("#9AA0B0");
  if (style_class == "message") return QColor("#FFD166");
  if (style_class == "message-error") return QColor("#FF6B6B");
  if (style_class == "marquee") return QColor("#0E0F14");
  if (style_class == "link-button-caption") return QColor("#F5B301");
  if (style_class == "primary-button-caption") return QColor("#0E0F14");
  if (style_class == "captcha") return QColor("#7FDBFF");
  return QColor("#F4F4F6");
}

}  // namespace desktop
