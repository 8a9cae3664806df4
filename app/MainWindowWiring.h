#pragma once
// The main window's connection table: each row's sender, signal and slot, in connection order.
#include <vector>

class MainWindow;
class QObject;

struct WiringRow {
    int number;                           // the row's number in the table
    QObject* (*sender)(MainWindow& window);
    const char* signal;                   // SIGNAL() text
    const char* slot;                     // SLOT() text of the main window
};

// Rows 1 to 52, 55 and 56; the splash's device signals join when the splash exists.
extern const std::vector<WiringRow> kMainWindowWiring;
