// The S.M.A.R.T. tool's "-a" report: the NVMe check and the parse of the same text.
#include "FuzzSupport.h"
#include "disk/SmartReportParser.h"
#include "disk/SmartctlRuns.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::WriteInput("report.txt", data, size);
    DetectNvmeReport(path);
    ParseSmartReport(path);
    SmartIdentity identity;
    ReadIdentityLines(fuzz::WriteInput("identity.txt", data, size), &identity);
    ClearAtaAttributeList();
    ClearNvmeHealthList();
    return 0;
}
