#pragma once
// The tray monitor's start-up: its display environment and factor, the start record in the
// settings key and its translators.
#include <QString>

class QTranslator;

namespace tray {

// "ResizeAppforDPI" of the tray's own per-user settings; false when absent or unreadable.
bool ResizeAppForDpi();

// Before the application object: with "ResizeAppforDPI" false the framework is fixed at 96 DPI.
void SetUpTrayDisplayEnvironment();

// The factor rule: dpi / 96, raised to 1.25 strictly between 1 and 1.25 and to 1.5 strictly
// between 1.25 and 1.5; 1 when `resize` is false.
float TrayDisplayFactorFor(int dpi, bool resize);

// The factor of the primary monitor (platform DPI, $VARNEL_DPI in tests), taken afresh.
float TrayDisplayFactor();

// The tray's image set for a factor: "96", "120", "144", or empty below 1 and between the steps.
QString TrayImageSet(float factor);

// What "TaskName" records for the first argument: "Schedular" for exactly that word, else empty.
QString TaskNameFor(const QString& launchArgument);

// <program folder>/TranslationVS/<CODE> of a "LanguageType" (English for any other value).
QString TrayTranslationFolder(int languageType);

// Steps after the application object exists: LaunchArgument, SystemDir, the language flags,
// "TaskName", the two translators (loaded from the language's folder and installed, the program's
// last) and the two cleared marks. Returns the language type chosen.
int RecordTrayStart(const QString& launchArgument, QTranslator& framework, QTranslator& program);

}  // namespace tray
