/*
 * Clicks through the two warning dialogs and checks what each answer leaves in the settings.
 * Before every test the environment variable is pointed at an ini file of that test's own, the
 * dialogs write there, and the test reads the same file back. Language and scale are set at the
 * same point, since a test may leave another language behind.
 */
#include "UiTestSupport.h"

#include "ui/ShutDownWarning.h"
#include "ui/SmartWarning.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TemperatureWarningsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_Dir;
    QString m_File;

    // Opens the file anew for each check, so the result reflects what is stored at that moment.
    // QSettings cannot be copied; returning it by value relies on the object being built directly
    // in the caller.
    QSettings Stored() { return QSettings(m_File, QSettings::IniFormat); }

private slots:
    void init() {
        SetLanguage(layout::EN);
        gApp.UiScale = 1.0f;
        m_File = m_Dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction()));
        // Several checks expect no keys at all, so nothing from an earlier run of the same
        // function may remain.
        QFile::remove(m_File);
        qputenv("VARNEL_SETTINGS", m_File.toUtf8());
    }

    // Each answer writes exactly its own value, as the string "true", and hides the dialog.
    void answersWriteTheirValue() {
        SmartWarning smart;
        ShutDownWarning shutDown;
        smart.show();
        QTest::mouseClick(smart.OkButton, Qt::LeftButton);
        QVERIFY(smart.isHidden());
        // OK only closes the dialog; the warning may come back.
        QVERIFY(Stored().allKeys().isEmpty());

        smart.show();
        QTest::mouseClick(smart.DontShowButton, Qt::LeftButton);
        QVERIFY(smart.isHidden());
        // Comparing the whole key list also proves that the other dialog's key was not written.
        QCOMPARE(Stored().allKeys(), QStringList{"DontShow"});
        QCOMPARE(Stored().value("DontShow").toString(), QStringLiteral("true"));
        smart.show();
        smart.OnDontShowClicked();  // again, already true
        QCOMPARE(Stored().value("DontShow").toString(), QStringLiteral("true"));

        shutDown.show();
        QTest::mouseClick(shutDown.OkButton, Qt::LeftButton);
        QVERIFY(shutDown.isHidden());
        QCOMPARE(Stored().allKeys(), QStringList{"DontShow"});
        shutDown.show();
        shutDown.OnDontShowClicked();
        QVERIFY(shutDown.isHidden());
        // The extra parentheses keep the macro from splitting the list at its comma.
        QCOMPARE(Stored().allKeys(), (QStringList{"DontShow", "ShutDownDontShow"}));
        QCOMPARE(Stored().value("ShutDownDontShow").toString(), QStringLiteral("true"));
    }

    // Escape rejects the dialog the framework's way; no value is written.
    void escapeWritesNothing() {
        SmartWarning smart;
        smart.show();
        QTest::keyClick(&smart, Qt::Key_Escape);
        QVERIFY(smart.isHidden());
        QVERIFY(Stored().allKeys().isEmpty());
    }

    // ShutDown runs the owner's action and nothing else.
    void shutDownRunsOwnersAction() {
        ShutDownWarning w;
        int runs = 0;
        QTest::mouseClick(w.ShutDownButton, Qt::LeftButton);  // no action set yet: nothing happens
        w.SetShutDownAction([&] { ++runs; });
        w.show();
        QTest::mouseClick(w.ShutDownButton, Qt::LeftButton);
        // A count of exactly 1 also shows that the click made before the action was set is not
        // replayed later.
        QCOMPARE(runs, 1);
        QVERIFY(Stored().allKeys().isEmpty());
    }

    void textsFollowLanguage() {
        SmartWarning smart;
        ShutDownWarning shutDown;
        QVERIFY(smart.isHidden() && shutDown.isHidden());
        QCOMPARE(smart.CenterTitleLabel->text(), QStringLiteral("SMART Warning"));
        QCOMPARE(shutDown.CenterTitleLabel->text(), QStringLiteral("Shutdown Warning"));
        QCOMPARE(shutDown.WarningLbl->text(), QStringLiteral("Warning"));
        SetLanguage(layout::FR);
        // The event is sent by hand, to this dialog only. The label's geometry must then be the
        // French one although its text stays English, so the layout follows the language setting
        // and not the translated text.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&smart, &change);
        QCOMPARE(smart.WarningTxtLbl->geometry(), QRect(356, 100, 300, 61));
        QCOMPARE(smart.WarningBigLbl->text().left(9), QStringLiteral("Your hard"));  // no translator installed
    }
};

QTEST_MAIN(TemperatureWarningsTest)
#include "tst_TemperatureWarnings.moc"
