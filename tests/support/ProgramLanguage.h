#pragma once
// Installs the program's compiled texts of one language for the lifetime of the object, from the
// build's program folder.
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class ScopedProgramLanguage {
public:
    explicit ScopedProgramLanguage(const char* code) {
        const QString c = QString::fromLatin1(code);
        m_loaded = m_translator.load(QStringLiteral(VK_PROGRAM_DIR "/VKXTranslation/") + c + QStringLiteral("/LANG_") + c +
                                     QStringLiteral(".qm"));
        if (m_loaded) QCoreApplication::installTranslator(&m_translator);
    }
    ~ScopedProgramLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    ScopedProgramLanguage(const ScopedProgramLanguage&) = delete;
    ScopedProgramLanguage& operator=(const ScopedProgramLanguage&) = delete;
    bool IsLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
