#pragma once
// The S.M.A.R.T. verdict as the header row and the SMART Status page show it: green "Passed",
// red "Failed", red "Not Supported" for a report without a verdict. Translated in the context
// "SmartVerdict".
#include "disk/SmartReport.h"

#include <QString>

struct VerdictLook {
    QString Text;        // translated
    QString StyleSheet;  // "QLabel {color : #32CD32;}" or "QLabel {color : #FF0000;}"
};

VerdictLook VerdictLookOf(SmartVerdict verdict);
