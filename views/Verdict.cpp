/*
 * Turns a verdict into caption and colour, translating on each call so a language change shows at
 * the next one.
 */
#include "views/Verdict.h"

#include <QCoreApplication>

VerdictLook VerdictLookOf(SmartVerdict verdict) {
    static const QString green = QStringLiteral("QLabel {color : #32CD32;}");
    static const QString red = QStringLiteral("QLabel {color : #FF0000;}");
    switch (verdict) {
    case SmartVerdict::Passed:
        return {QCoreApplication::translate("SmartVerdict", "Passed"), green};
    case SmartVerdict::Failed:
        return {QCoreApplication::translate("SmartVerdict", "Failed"), red};
    case SmartVerdict::None:
        break;
    }
    // Reached by None and any value outside the enumerators.
    return {QCoreApplication::translate("SmartVerdict", "Not Supported"), red};
}
