/*
 * Sends synthetic mouse, enter, leave and key events to the page buttons and checks that they
 * answer with their own signals while the state a push button normally changes stays put. Signal
 * spies stand where an owner would connect, so each test counts what an owner would receive. The
 * buttons are built either alone or inside a small layout, which is needed where focus has to move
 * between widgets.
 */
#include "UiTestSupport.h"

#include "ui/MyButton.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

class MyButtonTest : public QObject {
    Q_OBJECT
private slots:
    // Any mouse button turns into press and release signals, never into a click or a toggle.
    void clicksBecomeSignals_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void clicksBecomeSignals() {
        QFETCH(int, button);
        MyButton nav(QStringLiteral("Disk Status"));
        MyButton1 back;
        nav.show();
        back.show();
        // The spies are attached before the clicks because a spy counts only what is emitted after
        // its construction. One mouseClick is a press followed by a release, hence one signal of
        // each kind.
        QSignalSpy navPress(&nav, &MyButton::OnPressPixmap), navRelease(&nav, &MyButton::OnReleasePixmap);
        QSignalSpy backPress(&back, &MyButton1::OnPressPixmap1), backRelease(&back, &MyButton1::OnReleasePixmap1);
        QSignalSpy navClicked(&nav, &QPushButton::clicked), backClicked(&back, &QPushButton::clicked);
        QTest::mouseClick(&nav, Qt::MouseButton(button));
        QTest::mouseClick(&back, Qt::MouseButton(button));
        QCOMPARE(navPress.count(), 1);
        QCOMPARE(navRelease.count(), 1);
        QCOMPARE(backPress.count(), 1);
        QCOMPARE(backRelease.count(), 1);
        QCOMPARE(navClicked.count(), 0);
        QCOMPARE(backClicked.count(), 0);
        // MyButton is checkable, so an ordinary push button's handling of a left click would leave
        // it checked here.
        QVERIFY(!nav.isChecked() && !nav.isDown());
        QVERIFY(!back.isChecked() && !back.isDown());
    }

    void enterAndLeave() {
        MyButton nav(QStringLiteral("Scan Disk"));
        QSignalSpy enter(&nav, &MyButton::ChangePixmap), leave(&nav, &MyButton::OnUpdatePixmap);
        // Both events are built and sent by hand, so the button need not be shown and the real
        // cursor plays no part. The two moves in between, with no mouse button held, must not
        // raise either signal again.
        QEvent in(QEvent::Enter), out(QEvent::Leave);
        QCoreApplication::sendEvent(&nav, &in);
        SendMouse(&nav, QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
        SendMouse(&nav, QEvent::MouseMove, QPoint(9, 7), Qt::NoButton, Qt::NoButton);
        QCoreApplication::sendEvent(&nav, &out);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
        QVERIFY(nav.hasMouseTracking() && nav.isCheckable());
        QCOMPARE(nav.iconSize(), QSize(172, 40));
        QCOMPARE(nav.geometry(), QRect(0, 0, 172, 40));
    }

    // Only the owner changes which page button is down: keyboard focus, and with it the
    // space bar's toggle, never reaches them.
    void keyboardCannotToggle() {
        QWidget column;
        auto* layout = new QHBoxLayout(&column);
        auto* first = new MyButton(QStringLiteral("Disk Status"));
        auto* second = new MyButton(QStringLiteral("SMART Status"));
        auto* back = new MyButton1;
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(back);
        first->setChecked(true);
        column.show();
        // Key focus needs an active window; without one the hasFocus checks below would pass for
        // the wrong reason.
        QApplication::setActiveWindow(&column);
        QVERIFY(QTest::qWaitForWindowActive(&column));
        QTest::mouseClick(second, Qt::LeftButton);
        // Four Tab presses are one more than the three buttons, so a button that accepted Tab
        // focus would be reached.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&column, Qt::Key_Tab);
            QVERIFY(!first->hasFocus() && !second->hasFocus() && !back->hasFocus());
            // Space goes to whichever widget holds focus, or to the window itself when none does.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &column, Qt::Key_Space);
        }
        QCOMPARE(first->focusPolicy(), Qt::NoFocus);
        QCOMPARE(back->focusPolicy(), Qt::NoFocus);
        QVERIFY(first->isChecked());
        QVERIFY(!second->isChecked());
        QVERIFY(!back->isChecked());
    }
};

QTEST_MAIN(MyButtonTest)
#include "tst_MyButton.moc"
