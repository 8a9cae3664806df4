#pragma once
// The owner's one instance of a dialog: made at its first use, hidden between uses and shown
// again, so a repeated use leaves no hidden window behind.
class QWidget;

template <class Dialog>
Dialog* ReusedDialog(Dialog*& member) {
    if (!member) member = new Dialog(nullptr);
    return member;
}
