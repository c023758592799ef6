/*
 * Hands an address to the desktop's own handler through Qt, and logs a warning when Qt reports
 * failure.
 */
#include "Platform/Desktop/Browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "Platform/Base/Console.h"

namespace Tamberlis::Desktop {

void OpenInBrowser(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) Console::Warn("No browser could open " + url);
}

} // namespace Tamberlis::Desktop
