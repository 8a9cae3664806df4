#pragma once
// Shared set-up of the help tests: a settings file and temporary folder of their own, and the
// desktop's stand-ins (the modal boxes' watcher and the URL recorder).
#include "../ui/UiTestSupport.h"
#include "tests/support/DesktopStandIns.h"

#include "app/GlobalApp.h"
#include "platform/SettingsFile.h"

#include <QTemporaryDir>

inline const char* const kTestKeyPath = "HKEY_LOCAL_MACHINE\\Software\\Varnel Morrow\\Varnel Kestrix Help Test";

// Points the settings key at a file in `dir` and the private temporary folder below it.
inline void UseTestSettings(const QTemporaryDir& dir) {
    qputenv("VARNEL_SETTINGS", dir.filePath(QStringLiteral("settings.ini")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", QByteArray());
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", dir.filePath(QStringLiteral("tmp")).toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    gApp.SettingsKeyPath = QString::fromLatin1(kTestKeyPath);
    gApp.UiScale = 1.0f;
}

inline void SetValue(const QString& name, const QVariant& value) { platform::SettingsKey(gApp.SettingsKeyPath).setValue(name, value); }
