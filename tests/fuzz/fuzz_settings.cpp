// The settings file's text: read, written and read again, the values must survive unchanged.
#include "FuzzSupport.h"
#include "platform/IniText.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), int(qMin(size, fuzz::kMaxInput)));
    const platform::IniValues values = platform::ParseIniText(text);
    const platform::IniValues again = platform::ParseIniText(platform::WriteIniText(values));
    if (again != values) {
        std::fprintf(stderr, "values changed through a write: %d read, %d read back\n", values.size(), again.size());
        std::abort();
    }
    return 0;
}
