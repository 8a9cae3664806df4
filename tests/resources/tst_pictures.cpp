// The compiled pictures: every manifest row exists at its size, every resource path that the
// programs' sources name exists in the program's own set, and the template expansion that the
// renderer relies on computes what the sources expect.
#include "resources/Pictures.h"
#include "resources/TrayPictures.h"
#include "resources/render/Manifest.h"
#include "resources/render/Template.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Folders below VK_SOURCE_DIR that sourcesNameOnlyExistingPictures searches. A folder missing from
// this list is not checked, and "tray" is the one name treated differently there.
const char *const kSourceFolders[] = {"app", "disk", "ui", "views", "tools", "help", "tray", "forms"};

// Resource paths named in a text: ":/..." not preceded by a letter or digit ("C:/x" is not one,
// nor is "http://x").
QStringList ResourceReferences(const QString &text)
{
    // The match ends at the first character that cannot belong to a path, such as a quote or a
    // closing bracket. A path put together in code is therefore cut at its first literal, which
    // usually leaves a folder ending in '/'.
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9]):/[A-Za-z0-9_./+-]*"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString path = it.next().captured(0);
        // The lookbehind sees only the character before the colon, so a "://" after a quote or
        // bracket still matches and is dropped here.
        if (!path.startsWith(QLatin1String("://")))
            found.append(path);
    }
    return found;
}

// A full path must be a row; a path ending in '/' (the head of a path built in code) must be the
// folder of at least one row.
bool Covers(const QSet<QString> &paths, const QString &ref)
{
    if (!ref.endsWith(QLatin1Char('/')))
        return paths.contains(ref);
    // A prefix search over the rows is needed because the set holds only full picture paths, not
    // the folders in between.
    for (const QString &p : paths)
        if (p.startsWith(ref))
            return true;
    return false;
}

QList<PictureRow> Rows(const char *manifest)
{
    QList<PictureRow> rows;
    QString error;
    // The helper also runs while test data is being built; a manifest that cannot be read aborts
    // the whole program with the reader's message.
    if (!ReadManifest(QStringLiteral(VK_SOURCE_DIR "/resources/") + QLatin1String(manifest), rows, error))
        qFatal("%s", qPrintable(error));
    return rows;
}

QSet<QString> Paths(const QList<PictureRow> &rows)
{
    QSet<QString> set;
    for (const PictureRow &r : rows)
        set.insert(r.path);
    return set;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test and its data, so both calls come before any ":/" path is
    // opened.
    void initTestCase()
    {
        VkInitResources();
        VkInitTrayResources();
    }

    // Makes one test row for each picture of both manifests, named after its path, so a failure
    // names the picture. The manifests are read from the source tree and the pictures from the
    // compiled resources, which is how a difference between the two shows.
    void rowExistsAtItsSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        for (const char *manifest : {"pictures.tsv", "tray-pictures.tsv"})
            for (const PictureRow &r : Rows(manifest))
                QTest::newRow(qPrintable(r.path)) << r.path << QSize(r.width, r.height) << r.frames;
    }
    void rowExistsAtItsSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(path + QLatin1String(": ") + reader.errorString()));
        QCOMPARE(reader.size(), size);
        QCOMPARE(reader.imageCount(), frames);
        // A fixed 32-bit format with alpha makes the transparency check and the later comparison
        // of two frames independent of how the file stores its colours.
        const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(first.size(), size);
        // A template that lost its colours renders fully transparent.
        bool painted = false;
        for (int y = 0; y < first.height() && !painted; ++y)
            for (int x = 0; x < first.width() && !painted; ++x)
                painted = qAlpha(first.pixel(x, y)) != 0;
        QVERIFY2(painted, qPrintable(path + QLatin1String(" is empty")));
        if (frames > 1) { // an animation that stands still shows no progress
            // A second read() on the same reader moves on to the next frame, so this compares
            // frames one and two only.
            const QImage second = reader.read().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(second.size(), size);
            QVERIFY2(second != first, qPrintable(path + QLatin1String(" does not move")));
            QMovie movie(path); // the waiting pictures run until stopped
            QVERIFY(movie.isValid());
            QCOMPARE(movie.frameCount(), frames);
            // In QMovie, -1 stands for endless repetition; 0 would mean that the animation plays
            // once.
            QCOMPARE(movie.loopCount(), -1);
        }
    }

    void manifestRejectsBadRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("four columns") << ":/images/a.png a.svg 1 1";
        QTest::newRow("duplicate") << ":/images/a.png a.svg 1 1 1\n:/images/a.png b.svg 2 2 1";
        QTest::newRow("zero width") << ":/images/a.png a.svg 0 1 1";
        QTest::newRow("png with frames") << ":/images/a.png a.svg 4 4 3";
        QTest::newRow("gif without frames") << ":/images/a.gif a.svg 4 4 1";
        QTest::newRow("climbing path") << ":/images/../a.png a.svg 4 4 1";
        QTest::newRow("climbing source") << ":/images/a.png ../a.svg 4 4 1";
        QTest::newRow("bad parameter") << ":/images/a.png a.svg?c 4 4 1";
    }
    void manifestRejectsBadRows()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("m.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# comment\n\n" + text.toUtf8() + "\n");
        file.close();
        QList<PictureRow> rows;
        QString error;
        QVERIFY(!ReadManifest(file.fileName(), rows, error));
        // The message has to carry the file's name followed by a colon, so whoever edits a
        // manifest can tell which one was refused.
        QVERIFY(error.contains(QLatin1String("m.tsv:")));
    }

    void manifestReadsParameters()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("m.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The source column carries parameters after '?', separated by '&'. The value "#FFFFFF"
        // shows that a '#' inside a row does not start a comment.
        file.write(":/images/Resources/120-DPI/img_x.gif\tspin.svg?bg=#FFFFFF&delay=80\t40\t30\t12\n");
        file.close();
        QList<PictureRow> rows;
        QString error;
        QVERIFY2(ReadManifest(file.fileName(), rows, error), qPrintable(error));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].source, QStringLiteral("spin.svg"));
        QCOMPARE(rows[0].params.value(QStringLiteral("bg")), QStringLiteral("#FFFFFF"));
        QCOMPARE(rows[0].params.value(QStringLiteral("delay")), QStringLiteral("80"));
        QCOMPARE(rows[0].frames, 12);
        // The file name is the resource path without its leading ":/", folders and letter case
        // kept.
        QCOMPARE(ResourceFileName(rows[0].path), QStringLiteral("images/Resources/120-DPI/img_x.gif"));
    }

    void templateExpansion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: expansion fails
        QTest::newRow("text variable") << "fill=\"{{c}}\"" << "fill=\"#2A81E5\"";
        // With W = 45 and H = 48 from the test below, W-1 is 44 and 3*48/32 is 4.5: division keeps
        // fractions, and whole results are written without a decimal point.
        QTest::newRow("arithmetic") << "{{W-1}} {{3*H/32}}" << "44 4.5";
        QTest::newRow("precedence and parentheses") << "{{1+2*3}} {{(1+2)*3}} {{-W/45}}" << "7 9 -1";
        // 48/2 is 24, 480/29 is about 16.55 and rounds to 17, and floor(2.9) is 2.
        QTest::newRow("round halves up") << "{{round(H/2)}} {{round(10*H/29)}} {{floor(2.9)}}" << "24 17 2";
        QTest::newRow("no tokens") << "<rect/>" << "<rect/>";
        QTest::newRow("unknown variable") << "{{x+1}}" << "";
        // A text variable such as c can stand alone in a token, as in the first row, but not take
        // part in a calculation.
        QTest::newRow("text in arithmetic") << "{{c+1}}" << "";
        QTest::newRow("division by zero") << "{{W/0}}" << "";
        QTest::newRow("unclosed") << "{{W" << "";
        QTest::newRow("trailing garbage") << "{{W 2}}" << "";
    }
    void templateExpansion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QMap<QString, QString> vars{{QStringLiteral("c"), QStringLiteral("#2A81E5")},
                                          {QStringLiteral("W"), QStringLiteral("45")},
                                          {QStringLiteral("H"), QStringLiteral("48")}};
        QByteArray out;
        QString error;
        const bool ok = ExpandTemplate(text.toUtf8(), vars, out, error);
        // An empty expected text stands for failure, so a template that correctly expands to
        // nothing cannot be written as a row here.
        QCOMPARE(ok, !expected.isEmpty());
        if (ok)
            QCOMPARE(QString::fromUtf8(out), expected);
        else
            QVERIFY(!error.isEmpty());
    }

    void referencesAreFound()
    {
        const QString text = QStringLiteral(
            "setStyleSheet(\"QPushButton{border-image: url(:/images/img_StopNor.png)}\");\n"
            "QPixmap(\":/images/Resources/\" + tier + \"/img_Line.png\");\n"
            "QUrl(\"http://example.org/x\"); QFile(\"C:/LogFile.txt\");\n");
        // The second path stops at the quote before "+ tier", leaving its folder. The web address
        // and the drive path give nothing, because a letter stands before their colons.
        QCOMPARE(ResourceReferences(text),
                 QStringList({QStringLiteral(":/images/img_StopNor.png"), QStringLiteral(":/images/Resources/")}));
        const QSet<QString> set{QStringLiteral(":/images/Resources/96-DPI/img_Line.png")};
        QVERIFY(Covers(set, QStringLiteral(":/images/Resources/")));
        QVERIFY(!Covers(set, QStringLiteral(":/images/Resources/96-DPI/img_line.png"))); // case matters
        QVERIFY(!Covers(set, QStringLiteral(":/images/Others/")));
    }

    // Every ":/..." that the sources name exists among the compiled pictures of the program that
    // loads it: the tray monitor's own set for tray/, the main program's set for the rest.
    void sourcesNameOnlyExistingPictures()
    {
        // The manifests are needed besides the compiled pictures because both sets are loaded into
        // this one process: a tray source naming a main-program picture would be found by
        // QFile::exists, and only the program's own manifest shows that it is wrong.
        const QSet<QString> mainPaths = Paths(Rows("pictures.tsv"));
        const QSet<QString> trayPaths = Paths(Rows("tray-pictures.tsv"));
        QStringList missing;
        int checked = 0;
        for (const char *folder : kSourceFolders) {
            const QString root = QStringLiteral(VK_SOURCE_DIR "/") + QLatin1String(folder);
            const bool tray = qstrcmp(folder, "tray") == 0;
            QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                for (const QString &ref : ResourceReferences(QString::fromUtf8(file.readAll()))) {
                    ++checked;
                    // Folder heads need QDir, since QFile::exists is used for full paths only.
                    // Failures are collected, so one run lists every missing picture.
                    const bool compiled = ref.endsWith(QLatin1Char('/')) ? QDir(ref).exists() : QFile::exists(ref);
                    if (!compiled || !Covers(tray ? trayPaths : mainPaths, ref))
                        missing.append(QDir(QStringLiteral(VK_SOURCE_DIR)).relativeFilePath(file.fileName()) + QLatin1String(": ") + ref);
                }
            }
        }
        qInfo("%d resource references checked", checked);
        QVERIFY2(missing.isEmpty(), qPrintable(QLatin1String("missing pictures:\n") + missing.join(QLatin1Char('\n'))));
    }

    void applicationIconHasEverySize()
    {
        const QIcon icon = VkApplicationIcon();
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QCOMPARE(icon.pixmap(size, size).size(), QSize(size, size));
        // The pixmap sizes alone prove little, since QIcon scales a larger picture down on
        // request: 24 could come from 32. Seven available sizes show that none of the seven has to
        // be made that way.
        QCOMPARE(icon.availableSizes().size(), 7);
    }
};

// Pixmaps and icons need a GUI application object, so this test cannot use the variant without
// one.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
