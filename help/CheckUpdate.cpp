/*
 * Only passes the parent on to QDialog, which handles ownership.
 */
#include "help/CheckUpdate.h"

QCheckUpdate::QCheckUpdate(QWidget* parent) : QDialog(parent) {}
