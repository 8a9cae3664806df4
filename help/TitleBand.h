#pragma once
// The title band of the About box and the update dialogs: the logo in a blank box, the caption
// between two blank boxes, the rule below; 30 × UiScale high, centred in the window's width.
#include <QString>

class QFrame;
class QGridLayout;
class QDialog;
class QLabel;
class QWidget;

struct TitleBand {
    QGridLayout* layout = nullptr;  // the band's row above the rule
    QLabel* caption = nullptr;
};

// `logo` is the logo's resource path (empty: none). `fillSides`: the space beside the boxes shows
// the blank title picture too (update dialogs) instead of staying empty (About box); the caption
// then fills a white background.
TitleBand BuildTitleBand(QWidget* owner, const QString& logo, const QString& caption, bool fillSides);

// The update dialogs' frame: the title band in row 0 and, below it, `central` above a stretching row.
void StackTitleOverCentralFrame(QFrame* frame, QFrame* central, QGridLayout* title);

// The update dialogs' window: frameless, titled "Varnel Kestrix", white, the grey border on
// `frame` and the image tier's update picture on `picture`.
void PrepareUpdateWindow(QDialog* dialog, QLabel* picture, QFrame* frame);
