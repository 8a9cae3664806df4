#pragma once
// The style sheet of the pages' scroll bars: grooves, handles and arrows from the ScrollBar set.
#include <QString>

QString ScrollBarStyleSheet();
