#pragma once
// The online help page of each interface language.
#include "ui/LocalizedLayout.h"

#include <QString>

// Scheme and host of the help site.
extern const char kHelpSiteBase[];

// The overview page of `lang`: base + "/help/" + "varnel-kestrix-11-windows-standard-" + code +
// "-about-varnel-kestrix.html".
QString HelpPageUrl(UiLang lang);

// Opens the current language's page in the desktop's browser.
void OpenHelpPage();
