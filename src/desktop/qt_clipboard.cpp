/*
 * Passes text to and from Qt's application clipboard, converting between UTF-8 std::string and
 * QString.
 */
#include "desktop/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace desktop {

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string QtClipboard::Text() const {
  return QGuiApplication::clipboard()->text().toStdString();
}

}  // namespace desktop
