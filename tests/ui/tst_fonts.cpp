// The interface font in every language: "Segoe UI" resolves to Noto Sans and no text of the
// eleven languages falls back to the missing-glyph box. Under Xvfb (when installed) it also leaves a
// screenshot of one label per language in <build>/screenshots/languages.png.
#include "app/GlobalApp.h"
#include "ui/Fonts.h"
#include "ui/Languages.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Serves as the lookup key in the "main" context, so it must match the catalogue's source text
// letter for letter. Otherwise the lookup comes back empty and the English text is used.
const char* const Refusal = "Varnel Kestrix already running. Cannot start more than one instance of the application.";

// The language's own name and a sentence, from its compiled translation.
QString SampleText(int type) {
    // Asks the language's translator directly, without installing it, so all languages can be
    // sampled in one run.
    const QTranslator& t = ProgramTranslator(type);
    QString name = t.translate("Settings", kLanguages[type].menuText);
    QString sentence = t.translate("main", Refusal);
    // QTranslator returns an empty string for an entry it lacks; the English source then takes its
    // place.
    if (name.isEmpty()) name = QString::fromLatin1(kLanguages[type].menuText);
    if (sentence.isEmpty()) sentence = QString::fromLatin1(Refusal);
    return QStringLiteral("%1: %2  %3").arg(QLatin1String(kLanguages[type].code), name, sentence);
}

// Set by main before the tests run; decides how the screenshot is taken.
bool onXServer = false;

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A folder given from outside wins over the built-in one. This has to happen before the
        // translators are loaded.
        if (!qEnvironmentVariableIsSet("VARNEL_PROGRAM_DIR")) qputenv("VARNEL_PROGRAM_DIR", VK_PROGRAM_DIR);
        SetUiLanguage(LanguageEnglish);
        LoadLanguageTranslators();
        SubstituteInterfaceFonts(LanguageEnglish);
        // Without the compiled catalogues every sample would be English and prove nothing.
        for (const LanguageEntry& e : kLanguages) QVERIFY2(!ProgramTranslator(e.settingsNumber).isEmpty(), e.code);
    }

    void segoeResolvesToNotoSans() {
        // QFontInfo reports the family that was really matched, while QFont would just repeat the
        // name asked for.
        for (const char* family : {"Segoe UI", "Segoe UI SemiBold", "Segoe UI Semibold"})
            QCOMPARE(QFontInfo(QFont(QLatin1String(family), 10)).family(), QStringLiteral("Noto Sans"));
    }

    void everyLanguageHasRealGlyphs() {
        for (const LanguageEntry& e : kLanguages) {
            const QString text = SampleText(e.settingsNumber);
            QVERIFY2(text.contains(QLatin1Char(':')), e.code);
            // Laying out the text applies font fallback, so the glyph runs name the fonts really
            // used for each stretch of text. A line must be created first, or there are no runs to
            // look at.
            QTextLayout layout(text, QFont(QStringLiteral("Segoe UI"), 10));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            int glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (quint32 index : run.glyphIndexes()) {
                    // Glyph index 0 is the font's missing-glyph box.
                    QVERIFY2(index != 0, qPrintable(QStringLiteral("missing glyph in %1 (%2)")
                                                        .arg(QLatin1String(e.code), run.rawFont().familyName())));
                    ++glyphs;
                }
            }
            // Without this count a layout that yields no glyphs would pass the loop above
            // unnoticed.
            QVERIFY2(glyphs > 20, e.code);
        }
    }

    void screenshotOfEveryLanguage() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        for (const LanguageEntry& e : kLanguages) {
            auto* label = new QLabel(SampleText(e.settingsNumber));
            label->setFont(QFont(QStringLiteral("Segoe UI"), 10));
            column->addWidget(label);
        }
        window.setStyleSheet(QStringLiteral("background: white; color: black;"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);
        const QString dir = QStringLiteral(VK_BINARY_DIR "/screenshots");
        QDir().mkpath(dir);
        // With an X server the window's pixels are read back from the screen; otherwise the widget
        // paints itself into a pixmap.
        const QPixmap shot = onXServer ? window.screen()->grabWindow(window.winId()) : window.grab();
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(dir + QStringLiteral("/languages.png")));
        // Skips only after saving, so the picture exists in both cases.
        if (!onXServer) QSKIP("no Xvfb: the picture was rendered offscreen");
    }
};

// Starts Xvfb on a free display; 0 when it cannot be had.
static pid_t StartXvfb(QByteArray* display) {
    // The pipe carries the display number back: with -displayfd the server picks a free display
    // and writes its number and a newline once it is ready.
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const QByteArray fd = QByteArray::number(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1600x900x24", "-dpi", "96",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only if Xvfb could not be started; _exit ends the child without running the
        // parent's exit handlers.
        _exit(127);
    }
    // The parent must drop its own write end, or a dead child would never show up as end of file.
    // The loop below then stops at the newline, at end of file, on an error, or after ten seconds
    // without a byte. For example, "99" and a newline become ":99".
    close(fds[1]);
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (pid > 0 && !number.endsWith('\n') && poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1) number += c;
    close(fds[0]);
    if (pid <= 0 || !number.endsWith('\n')) {
        // A server that never reported a display is stopped and reaped here, because the caller
        // gets 0 and cannot do it.
        if (pid > 0) { kill(pid, SIGTERM); waitpid(pid, nullptr, 0); }
        return 0;
    }
    *display = ':' + number.trimmed();
    return pid;
}

int main(int argc, char** argv) {
    QByteArray display;
    // Has to run before QApplication is built, which reads the platform and display from the
    // environment.
    const pid_t xvfb = StartXvfb(&display);
    if (xvfb) {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        onXServer = true;
    }
    // The inner block destroys the application, and with it the display connection, while the
    // server is still running. The result is kept outside so the server can be stopped before
    // returning.
    int result = 0;
    {
        QApplication app(argc, argv);
        FontsTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (xvfb) { kill(xvfb, SIGTERM); waitpid(xvfb, nullptr, 0); }
    return result;
}

#include "tst_fonts.moc"
