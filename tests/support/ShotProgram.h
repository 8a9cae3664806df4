#pragma once
// The command line and the language loop of the picture programs:
//   <program> <output folder> <VKXTranslation folder> <scale> [codes]
// The codes are comma-separated ("EN,DE,JA,HI" when none are given).
#include "ui/Fonts.h"
#include "ui/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTranslator>

struct ShotArguments {
    QString out;
    QString qmDir;
    float scale = 1.0f;
    QStringList codes;
};

// Reads the command line (false when it is too short) and sets QT_FONT_DPI to scale × 96, as
// start-up does; call it before the application object exists.
inline bool ReadShotArguments(int argc, char** argv, ShotArguments* a) {
    if (argc < 4) return false;
    a->out = QString::fromLocal8Bit(argv[1]);
    a->qmDir = QString::fromLocal8Bit(argv[2]);
    a->scale = QString::fromLocal8Bit(argv[3]).toFloat();
    a->codes = QString::fromLocal8Bit(argc > 4 ? argv[4] : "EN,DE,JA,HI").split(',');
    qputenv("QT_FONT_DPI", QByteArray::number(int(a->scale * 96)));
    return true;
}

// For each wanted language: its program catalogue installed, its flag set and its fonts
// substituted while `draw(language, suffix)` runs; the suffix is "_<code>_<scale>.png".
template <typename Draw>
void ForEachShotLanguage(const ShotArguments& a, Draw draw) {
    QDir().mkpath(a.out);
    for (const LanguageEntry& language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        if (!a.codes.contains(code)) continue;
        QTranslator translator;
        translator.load(QStringLiteral("LANG_") + code, a.qmDir + '/' + code);
        SubstituteInterfaceFonts(language.settingsNumber);
        QCoreApplication::installTranslator(&translator);
        SetUiLanguage(language.settingsNumber);
        draw(language, QStringLiteral("_%1_%2.png").arg(code, QString::number(a.scale, 'f', 2)));
        QCoreApplication::removeTranslator(&translator);
    }
}
