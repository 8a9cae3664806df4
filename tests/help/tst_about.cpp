// The About box: the running system through the version seam and on this host, the support
// link as text, the licence document, the version against the installer's, geometry and keys.
#include "HelpTestSupport.h"
#include "../support/FixtureFiles.h"

#include "help/AboutDlg.h"
#include "help/AboutTexts.h"
#include "platform/WindowsVersion.h"
#include "resources/Pictures.h"
#include "ui/UiScale.h"

#include <QSettings>
#include <QtTest>

namespace {
// Registry key paths under which systemInfo() plants its product names and versions. They have to
// match the keys the About box asks for, or the box finds none of the planted values.
const QString kNt = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion");
const QString kWin = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
}  // namespace

// Builds a new About box after each change of language, scale, settings or planted Windows values,
// and compares what its labels and buttons then show. That state is global and is set before the
// box is constructed. One temporary folder stands in for the application folder, so licence files
// can be created and removed there. cleanup() puts the shared state back, which lets the host test
// run after the rows that plant a Windows system.
class AboutTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        UseTestSettings(dir);
        VkInitResources();
        // LicensePath() is expected to point into this folder, so license() decides whether a
        // document exists.
        gApp.ApplicationDir = dir.path();
        SetUiLanguage(LanguageEnglish);
    }
    // Qt Test runs this after each data row too, and also when a comparison failed and left the
    // test early, so a planted system or a changed scale cannot leak into the next row.
    void cleanup() {
        platform::ClearWindowsSystem();
        gApp.UiScale = 1.0f;
        SetUiLanguage(LanguageEnglish);
    }

    void systemInfo_data() {
        QTest::addColumn<int>("build");  // 0: the query fails
        QTest::addColumn<QString>("ntName");
        QTest::addColumn<QString>("winName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        const QString ent = QStringLiteral("Windows 10 Enterprise");
        QTest::newRow("22000") << 22000 << ent << "" << "Windows 11 Enterprise" << "21H2";
        QTest::newRow("22621") << 22621 << ent << "" << "Windows 11 Enterprise" << "22H2";
        // Builds 22000 and 22621 have release names, 21H2 and 22H2. For 22631 the box is expected
        // to show the bare build number.
        QTest::newRow("22631") << 22631 << ent << "" << "Windows 11 Enterprise" << "22631";
        QTest::newRow("named 11 already") << 22631 << "Windows 11 Pro" << "" << "Windows 11 Pro" << "22631";
        QTest::newRow("11, short name") << 22000 << "Win 10" << "Windows 10 Home" << "Windows 11 Home" << "21H2";
        QTest::newRow("19045") << 19045 << "Windows 10 Pro" << "" << "Windows 10 Pro" << "6.3";
        // A product name of six characters or fewer counts as too short: "Win 10" gives way to the
        // name and the version, 6.2, of the second key. "Windows", with seven, is kept together
        // with 6.3.
        QTest::newRow("6 characters") << 19045 << "Win 10" << "Windows 10 Home" << "Windows 10 Home" << "6.2";
        QTest::newRow("7 characters") << 19045 << "Windows" << "Windows 10 Home" << "Windows" << "6.3";
        QTest::newRow("query fails") << 0 << "Windows 8.1" << "" << "Windows 8.1" << "6.3";
    }
    void systemInfo() {
        QFETCH(int, build);
        QFETCH(QString, ntName);
        QFETCH(QString, winName);
        platform::WindowsSystem system;
        // Build 0 stands for a failed query. The major number 10 is still filled in below, yet the
        // expected texts come from the registry values alone.
        system.hasBuild = build != 0;
        system.build.major = 10;
        system.build.build = quint32(build);
        // The two keys carry different versions, 6.3 here and 6.2 in the other, so the version
        // label shows which key the box used.
        system.keys[kNt] = {{"ProductName", ntName}, {"CurrentVersion", "6.3"}};
        // Stored in capitals on purpose: registry key names ignore case, and the lookup has to do
        // so as well.
        system.keys[kWin.toUpper()] = {{"ProductName", winName}, {"CurrentVersion", "6.2"}};
        platform::SetWindowsSystem(system);
        AboutDlg box(nullptr);
        QTEST(box.OSLabel->text(), "name");
        QTEST(box.VersionLabel->text(), "version");
    }

    // On this host: no Windows build, the key answers from os-release.
    void systemInfoOnHost() {
        const auto os = platform::ReadOsRelease(QStringLiteral("/etc/os-release"));
        if (os.isEmpty()) QSKIP("no /etc/os-release");
        AboutDlg box(nullptr);
        QCOMPARE(box.OSLabel->text(), os.value(QStringLiteral("PRETTY_NAME")));
        QCOMPARE(box.VersionLabel->text(), os.value(QStringLiteral("VERSION_ID")));
        // If the file had no PRETTY_NAME, both sides of the comparison above would be empty and
        // equal. This check rules that out.
        QVERIFY(!box.OSLabel->text().isEmpty());
    }

    void supportLink_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("text");
        QTest::newRow("link") << "Contact Support" << "https://www.varnelmorrow.example/support/en/"
                              << "<a href=\"https://www.varnelmorrow.example/support/en/\">Contact Support</a>";
        QTest::newRow("markup in the name") << "<b>x</b>" << "https://s.example/" << "<a href=\"https://s.example/\">&lt;b&gt;x&lt;/b&gt;</a>";
        // For a link that is not a web address, or one holding a quote that would end the href
        // attribute, the name is expected as bare text without an anchor.
        QTest::newRow("file link") << "Support" << "file:///etc/passwd" << "Support";
        QTest::newRow("quote in the link") << "S" << "https://s.example/a\"onclick=\"x" << "S";
        QTest::newRow("empty") << "" << "" << "";
    }
    void supportLink() {
        QFETCH(QString, name);
        QFETCH(QString, link);
        SetValue(QStringLiteral("EN/SupportName"), name);
        SetValue(QStringLiteral("EN/SupportLink"), link);
        AboutDlg box(nullptr);
        QTEST(box.SupportBtn->text(), "text");
    }

    void license_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << int(LanguageEnglish) << "Eula_EN.pdf";
        QTest::newRow("German") << int(LanguageGerman) << "Eula_DE.pdf";
        QTest::newRow("Chinese") << int(LanguageChinese) << "Eula_CN.pdf";
        // The licence files have their own codes, which differ from those of the help pages: Dutch
        // is DU here and nl there, Brazil BR here and pt there.
        QTest::newRow("Dutch") << int(LanguageDutch) << "Eula_DU.pdf";
        QTest::newRow("Brazil") << int(LanguageBrazil) << "Eula_BR.pdf";
        QTest::newRow("Hindi") << int(LanguageHindi) << "Eula_HI.pdf";
    }
    void license() {
        QFETCH(int, language);
        QFETCH(QString, file);
        SetUiLanguage(language);
        const QString path = dir.filePath(file);
        QCOMPARE(LicensePath(), path);
        UrlRecorder recorder;
        // The same box serves both clicks, first without the document and then with it, so the
        // file has to be looked up at the click and not when the box is built.
        AboutDlg box(nullptr);
        {
            ModalWatcher watcher;
            box.LicenseButton->click();
            QCOMPARE(watcher.texts.size(), 1);
            QVERIFY(watcher.texts.first().contains(path));
        }
        QVERIFY(recorder.urls.isEmpty());
        // Only the file's existence matters here; the URL is recorded, and nothing reads the
        // content.
        Write(path, "%PDF-1.4\n");
        box.LicenseButton->click();
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        QFile::remove(path);
    }

    // The version the box shows is the one the installer records.
    void versionMatchesInstaller() {
        QSettings defaults(QStringLiteral(VK_SOURCE_DIR "/app/defaults.ini"), QSettings::IniFormat);
        AboutDlg box(nullptr);
        QCOMPARE(box.label_17->text(), defaults.value(QStringLiteral("kxVersion")).toString());
        // Pins the number itself. A new version has to reach the dialog, defaults.ini and this
        // literal together, or one of the two comparisons fails.
        QCOMPARE(box.label_17->text(), QStringLiteral("10.2.0.0"));
    }

    void geometry() {
        SetUiLanguage(LanguageGerman);
        {
            AboutDlg box(nullptr);
            QCOMPARE(box.OSLabel->x(), 140);
            QCOMPARE(box.LicenseButton->width(), 170);
        }
        SetUiLanguage(LanguageBrazil);
        {
            AboutDlg box(nullptr);
            QCOMPARE(box.LicenseButton->x(), 22);
        }
        SetUiLanguage(LanguageEnglish);
        // Set before the box is built, since the expected size and title height are those of a box
        // laid out at this scale.
        gApp.UiScale = 1.25f;
        AboutDlg box(nullptr);
        box.show();
        QCOMPARE(box.size(), QSize(752, 460));
        for (QLabel* l : box.findChildren<QLabel*>())
            if (l->text() == QLatin1String("About")) QCOMPARE(l->height(), 37);
        // A press in the top 37 pixels drags; one at 37 does not.
        QCOMPARE(Drag(&box, QPoint(300, 36), QPoint(15, 9)), QPoint(15, 9));
        QCOMPARE(Drag(&box, QPoint(300, 37), QPoint(15, 9)), QPoint(0, 0));
        // Escape would close an ordinary QDialog; this one has to stay open until its own button
        // is pressed.
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(box.isVisible());
        box.CloseButton->click();
        QVERIFY(!box.isVisible());
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
