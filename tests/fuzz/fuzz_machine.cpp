// The machine file: loaded and checked; a machine that loads keeps its numbers in range.
#include "FuzzSupport.h"
#include "platform/Machine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const auto m = platform::LoadMachine(fuzz::WriteInput("machine.json", data, size), &error);
    if (!m) {
        if (error.isEmpty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const platform::MachineVolume& v : m->volumes) {
        const platform::MachineDisk* d = m->Disk(v.disk);
        if (v.disk >= 0 && (!d || v.startSector > d->sectors || v.sectors > d->sectors - v.startSector)) std::abort();
        for (const platform::MachineExtent& e : v.extents) {
            const platform::MachineDisk* on = m->Disk(e.disk);
            if (!on || e.startSector > on->sectors || e.sectors > on->sectors - e.startSector) std::abort();
        }
    }
    for (const platform::MachineDisk& d : m->disks) d.HasBadSector(d.sectors / 2, d.sectors);
    return 0;
}
