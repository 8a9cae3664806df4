#pragma once
// The modal small message box: title band with logo and "Update", a picture, the message
// and OK. Shown only through GlobalApp::ShowSmallMessage.
#include "ui_SmallMessageDlg.h"

#include <QDialog>

class QFrame;
class QGridLayout;
class QLabel;

class SmallMessageDlg : public QDialog, public Ui::SmallMsg {
    Q_OBJECT
public:
    explicit SmallMessageDlg(QWidget* parent = nullptr);
    void FillLayoutTable();
    void ApplyLayout();

    QLabel* CaptionLabel() const { return m_pCaption; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildTitleBar();
    void BuildMessageBody();

    QPoint m_DragOffset{0, 0};
    // The box, PixmapLabel, textEdit, BottomFrame and OkButton: width and height of the box,
    // then x, y, width, height of each widget, in 96-DPI pixels.
    qint32 m_Layout[18] = {};
    QGridLayout* m_pTitleLayout = nullptr;
    QFrame* m_pOuterFrame = nullptr;
    QLabel* m_pCaption = nullptr;
};
