#include "UiTestSupport.h"

#include "ui/SmallMessageDlg.h"

#include <QApplication>
#include <QLabel>
#include <QTextBlock>
#include <QtTest>

namespace {
SmallMessageDlg* OpenBox() { return qobject_cast<SmallMessageDlg*>(QApplication::activeModalWidget()); }
}  // namespace

class SmallMessageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { SetLanguage(layout::EN); gApp.UiScale = 1.0f; }

    // Title strips, caption and logo scale with the box.
    void titleBand_data() {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("strip");
        QTest::newRow("1.0") << 1.0f << 30;
        QTest::newRow("1.25") << 1.25f << 37;
        QTest::newRow("1.5") << 1.5f << 45;
    }
    void titleBand() {
        QFETCH(float, scale);
        QFETCH(int, strip);
        gApp.UiScale = scale;
        SmallMessageDlg box;
        box.show();
        QCOMPARE(box.CaptionLabel()->height(), strip);
        QCOMPARE(box.CaptionLabel()->text(), QStringLiteral("Update"));
        QCOMPARE(box.OkButton->size(), QSize(int(81 * scale), int(26 * scale)));
        // The OK button sits inside the bottom band, the band at the box's foot.
        QVERIFY(box.BottomFrame->geometry().bottom() <= box.height());
        QVERIFY(box.BottomFrame->rect().contains(box.OkButton->geometry()));
    }

    // kind 1: the text on the third line, kind 2: on the second; plain text in both; Escape
    // leaves the box open and OK returns from the call.
    void showSmallMessage_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("textBlock");
        QTest::newRow("kind 1") << 1 << 2;
        QTest::newRow("kind 2") << 2 << 1;
    }
    void showSmallMessage() {
        QFETCH(int, kind);
        QFETCH(int, textBlock);
        const QString message = QStringLiteral("No update available. <b>x</b>");
        bool checked = false;
        QTimer::singleShot(0, [&] {
            SmallMessageDlg* box = OpenBox();
            QVERIFY(box);
            QTextDocument* doc = box->textEdit->document();
            QCOMPARE(doc->blockCount(), textBlock + 1);
            for (int i = 0; i < textBlock; ++i) QVERIFY(doc->findBlockByNumber(i).text().isEmpty());
            QCOMPARE(doc->findBlockByNumber(textBlock).text(), message);
            QCOMPARE(box->textEdit->textInteractionFlags(), Qt::NoTextInteraction);
            QTest::keyClick(box, Qt::Key_Escape);
            QTest::keyClick(box->textEdit, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
            QVERIFY(box->isVisible());
            QCOMPARE(OpenBox(), box);
            checked = true;
            QTest::mouseClick(box->OkButton, Qt::LeftButton);
        });
        QTimer guard;  // a box that does not close fails the test instead of hanging it
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { if (OpenBox()) OpenBox()->done(0); });
        guard.start(5000);
        gApp.ShowSmallMessage(message, kind);
        QVERIFY(guard.isActive());
        QVERIFY(checked);
    }

    void emptyText() {
        QTimer::singleShot(0, [] {
            SmallMessageDlg* box = OpenBox();
            QVERIFY(box);
            QCOMPARE(box->textEdit->toPlainText(), QStringLiteral("\n\n"));
            box->OkButton->click();
        });
        gApp.ShowSmallMessage(QString(), 1);
    }

    // Without an image tier the box keeps its geometry but loads no pictures.
    void noTier() {
        gApp.UiScale = 0.75f;
        SmallMessageDlg box;
        QCOMPARE(box.size(), QSize(297, 143));
        for (QLabel* label : box.findChildren<QLabel*>()) QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
    }
};

QTEST_MAIN(SmallMessageTest)
#include "tst_SmallMessage.moc"
