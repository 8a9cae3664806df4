#pragma once
// The update check that the main window makes at start-up. It is never shown itself; for now it
// checks nothing and offers nothing.
#include <QDialog>

class QCheckUpdate : public QDialog {
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget* parent = nullptr);
};
