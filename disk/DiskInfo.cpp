/*
 * Holds the one process-wide disk inventory, which starts out empty.
 */
#include "disk/DiskInfo.h"

DiskInfoListHead DiskInfoList;
