// The translation sources against the code: every text of every source area has a finished
// translation in all eleven languages, with the placeholders of its source.
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The first code is the one in the catalogue's file name, the second the one lupdate takes as
// target language. They are not always the same letters: CN goes with zh_CN, DU with nl and BR
// with pt_BR.
const char* const Languages[][2] = {{"EN", "en"}, {"DE", "de"}, {"FR", "fr"},    {"IT", "it"},
                                    {"ES", "es"}, {"JA", "ja"}, {"CN", "zh_CN"}, {"KO", "ko"},
                                    {"DU", "nl"}, {"BR", "pt_BR"}, {"HI", "hi"}};

// Returns the numbered placeholders with repeats kept, so using %1 once where the source has it
// twice counts as a difference. %L1 and %1 differ as well.
QStringList Placeholders(const QString& text) {
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%L?\\d+")).globalMatch(text);
    while (it.hasNext()) found << it.next().captured();
    // Sorted because a translation may change the word order: "%2 of %1" and "%1: %2" both give
    // %1, %2.
    found.sort();
    return found;
}

// Problems of one catalogue: texts without a finished translation, and translations whose
// placeholders differ from their source.
QStringList Problems(const QString& path) {
    QFile file(path);
    // An unreadable catalogue is reported as a problem; an empty list would mean that it is in
    // order.
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read")};
    QStringList problems;
    QXmlStreamReader xml(&file);
    // Both carry over between elements: a catalogue gives the context's name first, then each
    // message's source ahead of its translation.
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Read before the text, because readElementText() moves the reader on to the end tag,
            // where the attributes are gone.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Plural translations sit in child elements, which the default mode would treat as an
            // error.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Entries whose text the code no longer has need no translation.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            if (type == QLatin1String("unfinished") || text.isEmpty())
                problems << QStringLiteral("unfinished %1 \"%2\"").arg(context, source);
            else if (Placeholders(text) != Placeholders(source))
                problems << QStringLiteral("placeholders of %1 \"%2\"").arg(context, source);
        }
    }
    // The loop also ends at malformed XML, so without this a broken catalogue would pass with only
    // its first part checked.
    if (xml.hasError()) problems << xml.errorString();
    return problems;
}

}  // namespace

class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    // lupdate over a copy of each catalogue adds whatever text the code has and the catalogue lacks.
    void everyTextIsTranslatedInElevenLanguages() {
        const QString lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
        // Without the tool the test counts as skipped, not failed.
        if (lupdate.isEmpty()) QSKIP("lupdate is not installed");
        const QDir source(QStringLiteral(VK_SOURCE_DIR));
        const QStringList areas = QDir(source.filePath(QStringLiteral("translations"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // With no areas the loop below would check nothing and still pass.
        QVERIFY(!areas.isEmpty());
        QTemporaryDir work;
        QStringList problems;
        for (const QString& area : areas) {
            QVERIFY2(source.exists(area), qPrintable(area));
            for (const auto& language : Languages) {
                const QString name = QStringLiteral("LANG_%1.ts").arg(QLatin1String(language[0]));
                const QString original = source.filePath(QStringLiteral("translations/%1/%2").arg(area, name));
                // The area goes into the name because the areas use the same file names: disk and
                // ui would both have a LANG_DE.ts in this one folder.
                const QString copy = work.filePath(area + QLatin1Char('_') + name);
                // QFile::copy() refuses to overwrite an existing file.
                QFile::remove(copy);
                QVERIFY2(QFile::copy(original, copy), qPrintable(original));
                QProcess run;
                // The area and the include path "." are relative, so lupdate must run from the
                // source root.
                run.setWorkingDirectory(source.path());
                run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                                    QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-source-language"),
                                    QStringLiteral("en"), QStringLiteral("-target-language"),
                                    QLatin1String(language[1]), area, QStringLiteral("-ts"), copy});
                QVERIFY(run.waitForFinished(60000));
                QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
                // Texts that lupdate has just added are marked unfinished in the copy, so
                // Problems() reports them like any other untranslated text. The catalogue in the
                // source tree stays as it was.
                for (const QString& problem : Problems(copy))
                    problems << QStringLiteral("%1/%2: %3").arg(area, name, problem);
            }
        }
        // Checked only after all areas and languages, so one run lists every problem found.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

        // A folder of the main program with texts but no catalogues would show them in English only.
        for (const char* folder : {"app", "disk", "ui", "views", "tools", "help", "forms"}) {
            const QString area = QLatin1String(folder);
            // Folders with catalogues were covered above, and those absent from the source tree
            // have nothing to scan.
            if (areas.contains(area) || !source.exists(area)) continue;
            const QString probe = work.filePath(area + QStringLiteral("_probe.ts"));
            QProcess run;
            run.setWorkingDirectory(source.path());
            run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-I"), QStringLiteral("."), area,
                                QStringLiteral("-ts"), probe});
            QVERIFY(run.waitForFinished(60000));
            QFile ts(probe);
            QVERIFY(ts.open(QIODevice::ReadOnly));
            // The probe starts without a catalogue, so any message element in it comes from a
            // translatable text in the folder.
            QVERIFY2(!ts.readAll().contains("<message"),
                     qPrintable(area + QStringLiteral(" has texts but no translations/") + area));
        }
    }
};

// Files and child processes need only a QCoreApplication, so this test runs without a display.
QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
