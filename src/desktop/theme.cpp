/*
 * Holds the look in two forms that must agree: a style sheet that Qt applies by itself, and small
 * lookups for layout choices the sheet does not express. ApplyTheme puts font, palette and sheet
 * on the application; the lookups keep no state and work in any order. Both forms key on the same
 * style class strings, and a class that a lookup does not list gets its default: kFill, kStart or
 * false. Renaming a class therefore means changing its rules and its lookups together, since a
 * missed one raises no error.
 */
#include "desktop/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace desktop {

namespace {

// Near-black surfaces, gold for money, high-contrast text, 44 px touch targets at least.
// The banner is at least as tall as the header (124 px with padding and border), so a
// message hides the wallet figures whole instead of leaving fragments of digits.
//
// Qt checks a rule without a widget type against every widget it styles, and a rule with
// one only against widgets of that type. A class that only frames carry (panels, buttons,
// toggles: desktop::NodeFrame, spelt "desktop--NodeFrame" here) therefore names the type,
// so a grid's labels and fields skip those rules; a class on a label names QLabel, and
// one on a scroll view desktop::ColumnScrollArea.
//
// Label text takes the palette's window text colour, set in ApplyTheme: only labels whose
// class has another colour have a colour rule.
constexpr char kStyleSheet[] = R"(
desktop--NodeFrame[styleClass="login-screen"], desktop--NodeFrame[styleClass="lobby-screen"] { background: #0E0F14; }
desktop--NodeFrame[styleClass="loading"] { background: #0E0F14; }
QLabel[styleClass="brand"] { font-size: 40px; font-weight: bold; letter-spacing: 4px; }
QLabel[styleClass="brand-subtitle"] { font-size: 16px; }
QLabel[styleClass="title"] { font-size: 28px; font-weight: bold; }
QLabel[styleClass="panel-title"] { font-size: 21px; font-weight: bold; }
QLabel[styleClass="panel-subtitle"] { font-size: 15px; color: #C9CED8; }
QLabel[styleClass="market-name"] { font-size: 17px; font-weight: bold; }
QLabel[styleClass="market-time"], QLabel[styleClass="market-status"] { font-size: 13px; }
QLabel[styleClass="market-result"] { background: #0E0F14; border: 2px solid #F5B301; border-radius: 8px;
    padding: 1px 8px; font-size: 17px; font-weight: bold; letter-spacing: 1px; }
QLabel[styleClass="countdown-caption"] { font-size: 12px; color: #B4BAC8; }
QLabel[styleClass="countdown"] { background: #6C7080; border-radius: 8px; padding: 1px 4px; min-width: 104px;
    font-family: "DejaVu Sans Mono"; font-size: 19px; font-weight: bold; }
QLabel[styleClass="wallet-caption"] { font-size: 12px; }
QLabel[styleClass="wallet-amount"] { font-size: 17px; font-weight: bold; }
desktop--NodeFrame[styleClass="card"] { background: #171A23; border-radius: 18px; margin: 18px; padding: 14px; }
[styleClass="panel-stack"] > desktop--NodeFrame[styleClass="card"] { margin: 0; border-radius: 0; padding: 10px 12px; }
desktop--NodeFrame[styleClass="row-card"] { background: #171A23; border-radius: 12px; margin: 3px 0px; padding: 8px; }
desktop--NodeFrame[styleClass="header"] { background: #1B1F2B; border-bottom: 2px solid #F5B301; padding: 4px;
    min-height: 114px; max-height: 114px; }
desktop--NodeFrame[styleClass="wallet-box"] { background: #11141C; border-radius: 8px; padding: 2px 8px; }
desktop--NodeFrame[styleClass="live-bet"] { background: #13261B; border: 1px solid #2FBF71; border-radius: 8px; margin: 4px 8px; padding: 2px 6px; }
QLabel[styleClass="live-bet-heading"] { font-size: 12px; color: #9AA0B0; }
desktop--NodeFrame[styleClass="marquee-line"] { background: #F5B301; min-height: 30px; max-height: 30px; }
desktop--NodeFrame[styleClass="side-shade"] { background: rgba(14, 15, 20, 190); }
desktop--NodeFrame[styleClass="side-panel"] { background: #171A23; border-right: 2px solid #F5B301; padding: 12px; }
QLabel[styleClass="side-name"] { font-size: 18px; font-weight: bold; }
desktop--NodeFrame[styleClass="banner"] { background: #2A3040; border-bottom: 2px solid #F5B301; padding: 6px 8px 6px 16px;
    min-height: 110px; }
QLabel[styleClass="banner-text"] { font-size: 17px; font-weight: bold; }
desktop--NodeFrame[styleClass="dialog-scrim"] { background: rgba(14, 15, 20, 215); }
desktop--NodeFrame[styleClass="dialog"] { background: #171A23; border: 2px solid #F5B301; border-radius: 18px; padding: 20px;
    min-width: 300px; }
QLabel[styleClass="dialog-text"] { font-size: 20px; font-weight: bold; }
[styleClass="dialog-buttons"] desktop--NodeFrame[styleClass="primary-button"],
[styleClass="dialog-buttons"] desktop--NodeFrame[styleClass="secondary-button"] { min-width: 130px; }
desktop--NodeFrame[styleClass="loading-overlay"] { background: rgba(14, 15, 20, 200); }
desktop--NodeFrame[styleClass="home-panel"] { background: #0E0F14; padding: 0 4px; }
desktop--NodeFrame[styleClass="side-menu-entry"] { min-height: 48px; border-bottom: 1px solid #2A3040; }
desktop--NodeFrame[styleClass="side-menu-row"] { border-bottom: 1px solid #2A3040; padding: 4px 0; }
QLabel[styleClass="section-title"] { font-size: 17px; font-weight: bold; color: #F5B301; padding-top: 8px; }
desktop--NodeFrame[styleClass="cover"] { background: rgba(14, 15, 20, 215); border-radius: 12px; }
desktop--NodeFrame[styleClass="message-lines"] { padding: 0 24px; }
desktop--NodeFrame[styleClass="password-box"] { background: #0E0F14; border: 2px solid #3A4050; border-radius: 12px; padding-right: 4px; }
[styleClass="password-box"] QLineEdit { border: none; background: transparent; }
QLineEdit { background: #0E0F14; border: 2px solid #3A4050; border-radius: 12px;
            min-height: 44px; padding: 0 14px; font-size: 17px; selection-background-color: #F5B301; }
QLineEdit:focus { border-color: #F5B301; }
QLineEdit:disabled { color: #6B7080; }
QComboBox { background: #0E0F14; border: 2px solid #3A4050; border-radius: 12px; min-height: 44px; padding: 0 12px; }
desktop--NodeFrame[styleClass="primary-button"] { background: #F5B301; border-radius: 14px; min-height: 52px; }
desktop--NodeFrame[styleClass="secondary-button"] { background: #2A3040; border-radius: 14px; min-height: 52px; }
[styleClass="market-half"] desktop--NodeFrame[styleClass="primary-button"] { min-height: 44px; min-width: 60px; border-radius: 12px; }
desktop--NodeFrame[styleClass="closed-half-button"] { background: #232733; border: 1px solid #3A4050; border-radius: 12px;
    min-height: 44px; min-width: 60px; }
[styleClass="closed-half-button"] QLabel { color: #9AA0B0; }
desktop--NodeFrame[styleClass="close-button"] { background: #2A3040; border-radius: 12px; min-height: 44px; min-width: 76px; max-width: 76px; }
[styleClass="title-row"] > desktop--NodeFrame[styleClass="secondary-button"] { min-height: 44px; min-width: 76px; max-width: 76px; }
desktop--NodeFrame[styleClass="link-button"], desktop--NodeFrame[styleClass="chat-button"] { min-height: 44px; }
desktop--NodeFrame[styleClass="chat-button"] { background: #25D366; border-radius: 12px; padding: 0 14px; }
[styleClass="chat-button"] QLabel { color: #0E0F14; font-weight: bold; }
desktop--NodeFrame[styleClass="icon-button"] { min-width: 48px; min-height: 48px; }
desktop--NodeFrame[styleClass="primary-button"]:disabled, desktop--NodeFrame[styleClass="secondary-button"]:disabled { background: #3A3F4C; }
desktop--NodeFrame[styleClass="half-button"] { background: #0E0F14; border: 1px solid #3A4050; border-radius: 10px;
    min-height: 44px; min-width: 100px; max-width: 100px; padding: 0 6px; }
desktop--NodeFrame[styleClass="half-button"]:disabled { background: #1B1F2B; border-color: #1B1F2B; }
QLabel[styleClass="half-time"] { font-size: 14px; }
desktop--NodeFrame[styleClass="picker-row"] { border-bottom: 1px solid #2A3040; padding: 4px 0; }
QLabel[styleClass="picker-position"] { min-width: 22px; max-width: 22px; color: #9AA0B0; }
desktop--NodeFrame[styleClass="picker-headings"] { padding: 0 0 0 30px; }
QLabel[styleClass="picker-heading-market"], QLabel[styleClass="picker-heading-half"] { font-size: 12px; color: #9AA0B0; }
QLabel[styleClass="picker-heading-half"] { min-width: 100px; max-width: 100px; qproperty-alignment: AlignCenter; }
desktop--NodeFrame[styleClass="toggle"] { min-width: 44px; min-height: 44px; }
QCheckBox::indicator { width: 22px; height: 22px; border: 2px solid #9AA0B0; border-radius: 5px; background: #0E0F14; }
QCheckBox::indicator:checked { background: #F5B301; border-color: #F5B301; }
QLabel[styleClass="prompt"] { min-width: 112px; max-width: 112px; }
desktop--NodeFrame[styleClass="error-mark"] { background: #3A1518; border-radius: 8px; padding: 4px 10px; }
QLabel[styleClass="error-text"] { color: #FF6B6B; font-size: 13px; font-weight: bold; }
desktop--ColumnScrollArea[styleClass="result-scroll"] { min-height: 300px; }
QLabel[styleClass="chart-date"] { background: #0E0F14; border-bottom: 1px solid #3A4050;
    font-size: 13px; color: #C9CED8; }
QLabel[styleClass="chart-cell"] { background: #0E0F14; border-left: 1px solid #3A4050;
    border-bottom: 1px solid #3A4050; font-size: 17px; qproperty-alignment: AlignCenter; }
desktop--NodeFrame[styleClass="history-row"] { background: #0E0F14; border: 1px solid #2A3040; border-radius: 12px;
    margin: 3px 0px; padding: 8px; }
desktop--NodeFrame[styleClass="digit-chip-box"] { background: #1B1F2B; border-radius: 8px; padding: 4px; }
QLabel[styleClass="digit-chip"] { color: #F5B301; font-weight: bold; qproperty-alignment: AlignCenter; }
QLabel[styleClass="grid-header"], desktop--NodeFrame[styleClass="grid-blank"] { background: #1B1F2B; border-radius: 6px; padding: 2px 8px; }
QLabel[styleClass="grid-header"] { color: #F5B301; font-weight: bold; }
QLabel[styleClass="grid-number"] { min-width: 34px; max-width: 34px; font-weight: bold; }
[styleClass="preview-headings"] QLabel { font-size: 12px; color: #9AA0B0; }
QLabel[styleClass="preview-line"] { min-width: 36px; max-width: 36px; }
QLabel[styleClass="preview-amount"], QLabel[styleClass="preview-half"] { min-width: 80px; max-width: 80px; }
QLabel[styleClass="wallet-amount"], QLabel[styleClass="brand"], QLabel[styleClass="market-result"] { color: #F5B301; }
QLabel[styleClass="countdown"] { color: #0E0F14; }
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
QScrollBar:horizontal { height: 6px; background: transparent; }
QScrollBar::handle:horizontal { background: #3A4050; border-radius: 3px; min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

}  // namespace

// Font and palette are the base that the sheet overrides property by property: where no rule sets
// a size or colour, the values here show. Heights in the sheet count the content alone, so the
// header is 114 + 2 * 4 padding + 2 border = 124 px and the banner at least 110 + 2 * 6 + 2 = 124
// px. Changing one means changing the other.
void ApplyTheme(QApplication& app) {
  QFont font;
  // Qt takes a character from the first family that has it, so Hindi text missing from the first
  // falls through to the Devanagari face. The countdown class names its own monospaced family in
  // the sheet.
  font.setFamilies({"Noto Sans", "Noto Sans Devanagari", "DejaVu Sans"});
  // In pixels, like the sheet's font sizes, so the two keep their proportion whatever the screen's
  // dots per inch. A class without a font-size, such as "message", draws at this 15.
  font.setPixelSize(15);
  app.setFont(font);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor("#0E0F14"));
  palette.setColor(QPalette::WindowText, QColor("#F4F4F6"));
  palette.setColor(QPalette::Base, QColor("#0E0F14"));
  // The sheet gives QLineEdit a background but a text colour only when disabled, so what is typed
  // into an enabled field takes its colour from here.
  palette.setColor(QPalette::Text, QColor("#F4F4F6"));
  palette.setColor(QPalette::Button, QColor("#2A3040"));
  palette.setColor(QPalette::ButtonText, QColor("#F4F4F6"));
  // Dimmer than Text, so the hint in an empty field is not mistaken for a typed value.
  palette.setColor(QPalette::PlaceholderText, QColor("#8A90A0"));
  app.setPalette(palette);
  // Qt matches a styleClass selector when it styles a widget, so a class changed afterwards may
  // show only once the widget is polished again. Where matching rules conflict, the more specific
  // wins: a card directly inside a panel-stack takes margin 0 and padding 10px 12px, not the plain
  // card's 18px and 14px. Rules that set different properties add up: wallet-amount gets its size
  // from one and its gold from another.
  app.setStyleSheet(kStyleSheet);
}

// Names are compared whole, and an unlisted or empty class fills the overlay, which suits
// "dialog-scrim" and "side-shade". Near names do not match: "marquee" keeps its own size while
// "marquee-line" fills. A new class that should leave part of the overlay uncovered needs its own
// line here.
OverlayAnchor AnchorFor(const QString& style_class) {
  if (style_class == "banner") return OverlayAnchor::kTop;
  if (style_class == "message-lines") return OverlayAnchor::kBottom;
  if (style_class == "side-panel") return OverlayAnchor::kLeft;
  if (style_class == "marquee") return OverlayAnchor::kNaturalLeft;
  return OverlayAnchor::kFill;
}

// The sheet treats this class specially too: cards directly inside it lose their margin and
// rounded corners, so they can sit edge to edge in the height it takes.
bool FillsRemainingSpace(const QString& style_class) {
  return style_class == "panel-stack";
}

// A promise about the sheet, which is not read here: the marquee-line rule must keep a solid
// colour without alpha, border or rounded corners, or what lies beneath could show through
// unpainted. False only means that no promise is made: "loading" has a solid colour and still gets
// false. "header" does not qualify because of its bottom border, nor "dialog-scrim", whose colour
// has alpha 215 of 255.
bool HasOpaqueBackground(const QString& style_class) {
  return style_class == "marquee-line";
}

// The sheet has no rule for "slider", so hiding its bars rests on this answer; bars that do show
// are 6 px thick.
bool HidesScrollBars(const QString& style_class) {
  return style_class == "slider";
}

// Centring shows where the sheet makes a box larger than its content: a primary-button is at least
// 52 px high around 15 px text. For "dialog-scrim" two answers combine: AnchorFor lets it fill the
// overlay, and kCentred puts its child in the middle.
ChildAlignment AlignmentFor(const QString& style_class) {
  // The suffix test takes in "icon-button", "closed-half-button" and any later class that ends the
  // same way, with no change here. "dialog-buttons" ends in "s", so that container gets kStart.
  if (style_class == "loading" || style_class.endsWith("button") || style_class == "cover" ||
      style_class == "dialog-scrim" || style_class == "loading-overlay" ||
      style_class == "digit-chip-box") {
    return ChildAlignment::kCentred;
  }
  return ChildAlignment::kStart;
}

}  // namespace desktop
