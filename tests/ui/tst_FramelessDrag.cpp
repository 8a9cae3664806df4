/*
 * Sends mouse presses, moves and releases to frameless windows and checks how far each window
 * moved and whether DragArmed is set. The flag is shared by the windows: a left press may set or
 * clear it and a release clears it, so the order of events matters and a gesture left open would
 * reach into the next one. Most cases go through the windows' own event handling; one calls the
 * FramelessDrag functions directly with its own offset and anchor.
 */
#include "UiTestSupport.h"

#include "app/AppState.h"
#include "app/Settings.h"
#include "ui/CloseWgt.h"
#include "ui/SmallMessageDlg.h"
#include "ui/SmartWarning.h"

#include <QtTest>

class FramelessDragTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row and sets only the language; the scale is not put back, so each test
    // sets gApp.UiScale itself before it builds a window.
    void init() { SetLanguage(layout::EN); }

    // Offset kind (a panel, a warning, the Settings page): a press within 26 × scale of the top
    // drags; one pixel lower arms but does not move.
    void offsetBandEdge_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("lastInside");
        QTest::newRow("1.0") << 1.0f << 26;
        // 26 x 1.25 = 32.5, so row 32 is the last whole one inside; at 1.5 the product is exactly
        // 39 and row 39 still counts.
        QTest::newRow("1.25") << 1.25f << 32;
        QTest::newRow("1.5") << 1.5f << 39;
    }
    void offsetBandEdge() {
        QFETCH(float, scale);
        QFETCH(int, lastInside);
        gApp.UiScale = scale;
        CloseWgt panel;
        SmartWarning warning;
        Settings settings;
        for (QWidget* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&warning), static_cast<QWidget*>(&settings)}) {
            w->move(100, 100);
            w->show();
            QCOMPARE(Drag(w, QPoint(200, lastInside), QPoint(15, 7)), QPoint(15, 7));
            QVERIFY(!DragArmed);
            const QPoint before = w->pos();
            // The press and the move are sent separately so that the flag can be read between
            // them. The pointer travels 30 across and 19 down, which would show in the position if
            // the band reached this row.
            SendMouse(w, QEvent::MouseButtonPress, QPoint(200, lastInside + 1), Qt::LeftButton, Qt::LeftButton);
            QVERIFY(DragArmed);  // armed, but outside the band
            SendMouse(w, QEvent::MouseMove, QPoint(230, lastInside + 20), Qt::NoButton, Qt::LeftButton);
            QCOMPARE(w->pos(), before);
            // The release disarms, so the next window in the loop starts with a cleared flag.
            SendMouse(w, QEvent::MouseButtonRelease, QPoint(230, lastInside + 20), Qt::LeftButton, Qt::NoButton);
            QVERIFY(!DragArmed);
            w->hide();
        }
    }

    // Title-strip kind: only a press inside int(30 × scale) rows arms.
    void titleStripEdge_data() {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.25") << 1.25f;
        QTest::newRow("1.5") << 1.5f;
    }
    void titleStripEdge() {
        QFETCH(float, scale);
        gApp.UiScale = scale;
        SmallMessageDlg box;
        box.move(50, 50);
        box.show();
        // The cast cuts the fraction off: 30 x 1.25 = 37.5 gives 37 rows, numbered 0 to 36, so a
        // press at 36 drags and one at 37 does not.
        const int strip = int(30 * scale);
        QCOMPARE(Drag(&box, QPoint(20, strip - 1), QPoint(-10, 12)), QPoint(-10, 12));
        QVERIFY(!DragArmed);
        QCOMPARE(Drag(&box, QPoint(20, strip), QPoint(-10, 12)), QPoint(0, 0));
        // The band's labels pass a press on to the box.
        const QPoint before = box.pos();
        SendMouse(box.CaptionLabel(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(DragArmed);
        // The press was at (5, 5) in the label, and (25, 9) in the same label is mapped to the
        // box, so the expected shift of (20, 4) holds wherever the label stands.
        SendMouse(&box, QEvent::MouseMove, box.CaptionLabel()->mapTo(&box, QPoint(25, 9)), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(box.pos(), before + QPoint(20, 4));
        SendMouse(&box, QEvent::MouseButtonRelease, QPoint(0, 0), Qt::LeftButton, Qt::NoButton);
        // The strip is int(800 x scale) wide whatever the size of the box: at 1.25, x = 999 is
        // inside and x = 1000 is not.
        QVERIFY(FramelessDrag::IsInTitleStrip(QPoint(int(800 * scale) - 1, strip - 1)));
        QVERIFY(!FramelessDrag::IsInTitleStrip(QPoint(int(800 * scale), 0)));
    }

    // A right press never arms, in either kind; a left press elsewhere disarms the shared flag.
    void rightPressNeverArms() {
        gApp.UiScale = 1.0f;
        CloseWgt panel;
        SmallMessageDlg box;
        panel.show();
        box.show();
        for (QWidget* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&box)}) {
            // Starts from a known state, so a flag left by an earlier gesture cannot decide the
            // result.
            DragArmed = false;
            QCOMPARE(Drag(w, QPoint(10, 5), QPoint(20, 20), Qt::RightButton), QPoint(0, 0));
            // Pressed again without a move, as the flag has to be read before the release clears
            // it.
            SendMouse(w, QEvent::MouseButtonPress, QPoint(10, 5), Qt::RightButton, Qt::RightButton);
            QVERIFY(!DragArmed);
            SendMouse(w, QEvent::MouseButtonRelease, QPoint(10, 5), Qt::RightButton, Qt::NoButton);
        }
        // Armed in the panel, disarmed by the box's left press outside its strip.
        SendMouse(&panel, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(DragArmed);
        // Row 100 lies below the 30 rows of the strip, and the panel has had no release, so only
        // this press can have cleared the flag.
        SendMouse(&box, QEvent::MouseButtonPress, QPoint(10, 100), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!DragArmed);
    }

    // The main window's form: the move subtracts the press position in window coordinates.
    void anchorForm() {
        gApp.UiScale = 1.25f;
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.resize(300, 200);
        window.move(40, 60);
        window.show();
        QPoint offset, anchor;
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(30, 32), window.mapToGlobal(QPoint(30, 32)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // A plain QWidget has no drag handling of its own, so the three functions are called by
        // hand, with the offset and anchor that a window would keep between events.
        FramelessDrag::OffsetPress(&window, offset, &press, &anchor);
        QCOMPARE(anchor, QPoint(30, 32));
        QMouseEvent move(QEvent::MouseMove, QPoint(50, 40), window.mapToGlobal(QPoint(50, 40)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        FramelessDrag::OffsetMove(&window, offset, &move, &anchor);
        // Window position plus pointer minus anchor: 40 + 50 - 30 = 60 and 60 + 40 - 32 = 68.
        QCOMPARE(window.pos(), QPoint(60, 68));
        FramelessDrag::OffsetRelease(nullptr);
        QVERIFY(!DragArmed);
    }

    // Labels in the band pass the press on to their window; buttons keep it.
    void pressOnChildren() {
        gApp.UiScale = 1.0f;
        CloseWgt panel;
        panel.move(100, 100);
        panel.show();
        const QPoint before = panel.pos();
        SendMouse(panel.HeaderLabel, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton, Qt::LeftButton);
        SendMouse(&panel, QEvent::MouseMove, QPoint(80, 20), Qt::NoButton, Qt::LeftButton);
        // The label starts at (1, 1) in the panel, so the press at (50, 10) counts as (51, 11),
        // and moving to (80, 20) gives (29, 9).
        QCOMPARE(panel.pos(), before + QPoint(29, 9));
        SendMouse(&panel, QEvent::MouseButtonRelease, QPoint(80, 20), Qt::LeftButton, Qt::NoButton);
        SendMouse(panel.YesButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        // The release above cleared the flag, so it would be set here only if the button had
        // passed its press on.
        QVERIFY(!DragArmed);
        SendMouse(panel.YesButton, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    }
};

QTEST_MAIN(FramelessDragTest)
#include "tst_FramelessDrag.moc"
