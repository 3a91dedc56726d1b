#include "desktop/desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace desktop {

bool DesktopUrlOpener::Open(const std::string& url) {
  const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
  // Only web and mail links leave the app: a "file:" or custom scheme from the server
  // could otherwise start a local program.
  const QString scheme = parsed.scheme();
  if (!parsed.isValid() || (scheme != "https" && scheme != "http" && scheme != "mailto")) {
    return false;
  }
  return QDesktopServices::openUrl(parsed);
}

}  // namespace desktop
