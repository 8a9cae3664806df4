/*
 * Builds the address of the online help page from a fixed base and a language code, and hands it
 * to the desktop to open.
 */
#include "help/HelpPages.h"

#include <QDesktopServices>
#include <QUrl>

const char kHelpSiteBase[] = "https://www.varnelmorrow.example";

namespace {
// The help site's language codes, in UiLang order; Chinese pages carry "cn".
const char* const kHelpCodes[] = {"en", "de", "fr", "it", "es", "jp", "cn", "ko", "nl", "pt", "hi"};
// Hindi is the last language, so its value plus one is the number of codes needed. This checks the
// count, not the order.
static_assert(sizeof(kHelpCodes) / sizeof(*kHelpCodes) == static_cast<int>(UiLang::Hindi) + 1, "one code per language");
}  // namespace

QString HelpPageUrl(UiLang lang) {
    return QLatin1String(kHelpSiteBase) + QStringLiteral("/help/varnel-kestrix-11-windows-standard-") +
           QLatin1String(kHelpCodes[static_cast<int>(lang)]) + QStringLiteral("-about-varnel-kestrix.html");
}

void OpenHelpPage() { QDesktopServices::openUrl(QUrl::fromUserInput(HelpPageUrl(CurrentUiLanguage()))); }
