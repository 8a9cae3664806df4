#pragma once
// The five navigation buttons in page order: member, caption and tooltip (translated in the
// context "MainWindow") and the picture of their normal look.
#include "app/MainWindow.h"

struct NavigationButton {
    MyButton* MainWindow::*member;
    const char* text;
    const char* tooltip;
    const char* picture;
};
extern const NavigationButton kNavigation[5];
