#pragma once
// Picture buttons of the navigation column: mouse events become signals and the owner sets
// faces, check and down states itself. A click never presses, checks or clicks the button.
#include <QPushButton>

class MyButton : public QPushButton {
    Q_OBJECT
public:
    explicit MyButton(const QString& text, QWidget* parent = nullptr);

signals:
    void ChangePixmap();
    void OnUpdatePixmap();
    void OnPressPixmap();
    void OnReleasePixmap();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The test page's back button.
class MyButton1 : public QPushButton {
    Q_OBJECT
public:
    explicit MyButton1(QWidget* parent = nullptr);

signals:
    void ChangePixmap1();
    void OnUpdatePixmap1();
    void OnPressPixmap1();
    void OnReleasePixmap1();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
