#pragma once
// Makes `type` (a LanguageType) the interface language and sends `widget` the framework's
// language-change event, as installing the language's translators would.
#include "ui/Languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

inline void ChangeLanguage(QWidget* widget, int type) {
    SetUiLanguage(type);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &change);
}
