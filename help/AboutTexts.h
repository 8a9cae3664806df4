#pragma once
// What the About box shows, apart from its widgets: the system's name and version, the support
// link and the licence document's path.
#include <QString>

struct SystemInfoTexts {
    QString name;     // the O. S. line
    QString version;  // its version line
};

// The running system as the Windows version query and the version keys give it: a build of
// 21996 or later is Windows 11 (the name gains "Windows 11" only when it lacks it), others show
// the keys' texts as read.
SystemInfoTexts ReadSystemInfo();

// The support label's rich text: the name escaped, and a link only for an http or https address.
QString SupportLinkText(const QString& name, const QString& link);

// The language group's licence document in the program folder ("<dir>/Eula_EN.pdf").
QString LicensePath();
