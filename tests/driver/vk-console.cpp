// Console driver: lists the disks of the current machine (host or $VARNEL_MACHINE).
#include "PrintInventory.h"
#include "platform/HostDisks.h"
#include "platform/Machine.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (auto m = platform::CurrentMachine()) {
        for (const auto& d : m->disks) out << "disk " << d.number << ": " << d.model << "\n";
    } else {
        for (const auto& d : platform::ListHostDisks()) out << "disk " << d.number << ": " << d.model << " (" << d.node << ")\n";
    }
    PrintInventory(out);
    return 0;
}
