/*
 * Produces the texts of the About box without touching a widget. The system's name and version
 * come from the version query and two registry keys, the support text from values the caller has
 * read, and the licence path from the current interface language.
 */
#include "help/AboutTexts.h"

#include "app/GlobalApp.h"
#include "platform/Paths.h"
#include "platform/WindowsVersion.h"
#include "ui/Languages.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kNtKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString kWindowsKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
const QString kProductName = QStringLiteral("ProductName");
const QString kCurrentVersion = QStringLiteral("CurrentVersion");
}  // namespace

SystemInfoTexts ReadSystemInfo() {
    SystemInfoTexts texts;
    platform::WindowsBuild build;
    // A failed version query takes the same way as an older build: both texts are then read from
    // the registry.
    if (platform::QueryWindowsVersion(&build) && build.build >= 21996) {
        QString name = platform::WindowsVersionValue(kNtKey, kProductName);
        // "Windows" alone has seven characters, so a shorter name cannot be a usable product name
        // and the second key is asked.
        if (name.size() < 7) name = platform::WindowsVersionValue(kWindowsKey, kProductName);
        if (name.contains(QLatin1String("Windows 11"), Qt::CaseInsensitive)) {
            texts.name = name;
        } else {
            // Only the product part is replaced: "Windows 10 Pro" becomes " Pro", whose leading
            // space then separates it in "Windows 11 Pro".
            name.remove(QStringLiteral("Windows 10"), Qt::CaseInsensitive);
            texts.name = QStringLiteral("Windows 11") + name;
        }
        // Two builds have a release name; another, such as 22631, is shown as its number.
        texts.version = build.build == 22000 ? QStringLiteral("21H2")
                      : build.build == 22621 ? QStringLiteral("22H2")
                                             : QString::number(build.build);
        return texts;
    }
    texts.name = platform::WindowsVersionValue(kNtKey, kProductName);
    texts.version = platform::WindowsVersionValue(kNtKey, kCurrentVersion);
    // Name and version are replaced together, so they stem from the same key.
    if (texts.name.size() < 7) {
        texts.name = platform::WindowsVersionValue(kWindowsKey, kProductName);
        texts.version = platform::WindowsVersionValue(kWindowsKey, kCurrentVersion);
    }
    return texts;
}

QString SupportLinkText(const QString& name, const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return name.toHtmlEscaped();
    // The address is percent-encoded and then escaped for HTML, so a quote in it cannot end the
    // href attribute.
    return QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">") +
           name.toHtmlEscaped() + QStringLiteral("</a>");
}

QString LicensePath() {
    const QString dir = gApp.ApplicationDir.isEmpty() ? platform::ProgramDir() : gApp.ApplicationDir;
    return dir + QStringLiteral("/Eula_") + QLatin1String(kLanguages[static_cast<int>(CurrentUiLanguage())].code) +
           QStringLiteral(".pdf");
}
