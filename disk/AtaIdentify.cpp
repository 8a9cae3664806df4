/*
 * Asks up to four drive positions behind one open handle for their ATA identity and S.M.A.R.T.
 * tables and gathers the answers in one record. ReadAtaSmart opens the disk, runs
 * QueryAtaIdentifySmart on a scratch record and moves the result out. The query makes two passes:
 * the first enables S.M.A.R.T. and identifies the drives, the second reads data and thresholds
 * only where the enable succeeded. ParseSmartAttributes turns both tables into a linked list that
 * the record owns, so records can be moved but not copied.
 */
#include "disk/AtaIdentify.h"

#include "disk/SectorIo.h"
#include "platform/DeviceControl.h"

#include <cstring>
#include <string>
#include <utility>

using namespace platform;

// Against a zero threshold, an attribute with a nonzero current value gets status 1 and one with a
// current value of 0 gets status 2.
const uint8_t SmartThresholdTable[512] = {};

void FreeSmartAttributes(SmartAttributeNode* head) {
    while (head) {
        SmartAttributeNode* next = head->Next;
        delete head;
        head = next;
    }
}

AtaIdentifyRecord::~AtaIdentifyRecord() { FreeSmartAttributes(Attributes); }

// The member defaults make Attributes null before the body runs, so the assignment has no stray
// pointer to free.
AtaIdentifyRecord::AtaIdentifyRecord(AtaIdentifyRecord&& other) noexcept { *this = std::move(other); }

AtaIdentifyRecord& AtaIdentifyRecord::operator=(AtaIdentifyRecord&& other) noexcept {
    if (this == &other) return *this;
    FreeSmartAttributes(Attributes);
    Attributes = other.Attributes;
    // Ownership passes here: without the null, both destructors would free the same list. The
    // other fields of `other` keep their values, its AttributeCount included.
    other.Attributes = nullptr;
    std::memcpy(Model, other.Model, sizeof Model);
    std::memcpy(Serial, other.Serial, sizeof Serial);
    std::memcpy(Firmware, other.Firmware, sizeof Firmware);
    Temperature = other.Temperature;
    ParsedTemperature = other.ParsedTemperature;
    SmartEnabled = other.SmartEnabled;
    OverallStatus = other.OverallStatus;
    Cylinders = other.Cylinders;
    Heads = other.Heads;
    SectorsPerTrack = other.SectorsPerTrack;
    TotalSectors = other.TotalSectors;
    AttributeCount = other.AttributeCount;
    return *this;
}

// The two ranges give adjoining keys: 1-12 become 156-167 and 191-209 become 168-186, with 187 for
// the rest. Attribute 194, for example, has key 171.
int SmartAttributeKey(uint8_t id) {
    if (id >= 1 && id <= 12) return id + 155;
    if (id >= 191 && id <= 209) return id - 23;
    return 187;
}

SmartAttributeNode* ParseSmartAttributes(const uint8_t* data, const uint8_t* thresholds, uint8_t* count,
                                         uint8_t* overallStatus, uint8_t* temperature) {
    *count = 0;
    *overallStatus = 0;
    *temperature = 0;
    SmartAttributeNode* head = nullptr;
    // `tail` points at the link to fill next, first `head` and then the last node's Next, so the
    // list keeps table order without a special case for the first node.
    SmartAttributeNode** tail = &head;
    bool seen[4] = {};
    for (int k = 0; k < 30; ++k) {
        // Entries are 12 bytes each after a 2-byte header: id at 0, current at 3, worst at 4, raw
        // value from 5. The last one, k = 29, ends at byte 361. An id of 0 marks an unused slot,
        // which may lie between used ones.
        const uint8_t* e = data + 2 + 12 * k;
        if (e[0] == 0) continue;
        auto* n = new SmartAttributeNode;
        n->Id = e[0];
        const std::string key = std::to_string(SmartAttributeKey(e[0]));
        // The key has three digits and KeyText starts zeroed, so the text stays terminated.
        for (size_t i = 0; i < key.size(); ++i) n->KeyText[i] = char16_t(key[i]);
        n->Current = e[3];
        n->Worst = e[4];
        // Offset 3 is the 2-byte header plus the id byte of the threshold entry. Entries are
        // paired by position; the id in the threshold table is not compared.
        n->Threshold = thresholds[3 + 12 * k];
        // With threshold 36, a current value of 100 gives 1, 36 gives 2 and 20 gives 3. The worst
        // status seen becomes the overall one, and an empty table leaves it 0.
        n->Status = n->Threshold < n->Current ? 1 : n->Threshold == n->Current ? 2 : 3;
        seen[n->Status] = true;
        if (e[0] == 194) *temperature = e[5];
        *tail = n;
        tail = &n->Next;
        ++*count;
    }
    *overallStatus = seen[3] ? 3 : seen[2] ? 2 : seen[1] ? 1 : 0;
    return head;
}

void IdentityString(const uint8_t* identify, int firstWord, int words, char* out, int max) {
    char text[64] = {};
    int n = 0;
    // The bound keeps both writes of a pass inside `text`, so at most 32 words are taken.
    for (int w = 0; w < words && n + 1 < int(sizeof text); ++w) {
        // Each word holds two characters, the first in its high byte.
        const uint8_t* p = identify + 2 * (firstWord + w);
        text[n++] = char(p[1]);
        text[n++] = char(p[0]);
    }
    int first = 0, last = n;
    while (first < last && text[first] == ' ') ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\0')) --last;
    // Clearing max + 1 bytes supplies the terminator even when the text fills all `max`
    // characters.
    std::memset(out, 0, size_t(max) + 1);
    const int length = last - first < max ? last - first : max;
    std::memcpy(out, text + first, size_t(length));
}

namespace {

SendCmdInParams Command(int position, uint8_t features, uint8_t command, uint8_t cylLow, uint8_t cylHigh,
                        uint32_t bufferSize) {
    SendCmdInParams in{};
    in.cBufferSize = bufferSize;
    in.irDriveRegs.bFeaturesReg = features;
    in.irDriveRegs.bSectorCountReg = 1;
    in.irDriveRegs.bSectorNumberReg = 1;
    in.irDriveRegs.bCylLowReg = cylLow;
    in.irDriveRegs.bCylHighReg = cylHigh;
    // The drive-select bit follows the low bit of the position: 0 and 2 send 0xA0, 1 and 3 send
    // 0xB0.
    in.irDriveRegs.bDriveHeadReg = (position & 1) ? 0xB0 : 0xA0;
    in.irDriveRegs.bCommandReg = command;
    in.bDriveNumber = uint8_t(position);
    return in;
}

// The low byte comes first: bytes 0x34 0x12 give 0x1234.
uint16_t Word(const uint8_t* identify, int w) { return uint16_t(identify[2 * w] | identify[2 * w + 1] << 8); }

}  // namespace

bool QueryAtaIdentifySmart(DriveHandle* handle, AtaIdentifyRecord* r) {
    GetVersionInParams version{};
    uint32_t returned = 0;
    DeviceIoControl(handle, SMART_GET_VERSION, nullptr, 0, &version, sizeof version, &returned);
    bool identified = false;
    bool enabled[4] = {};
    for (int i = 0; i < 4; ++i) {
        // Bit i of the map says a device is present, and bit i + 4 that it is a packet device.
        // Packet devices get their own identify command and no S.M.A.R.T. enable, so the second
        // pass skips them.
        if (!(version.bIDEDeviceMap & (1 << i))) continue;
        const bool packet = version.bIDEDeviceMap & (0x10 << i);
        if (!packet) {
            const SendCmdInParams in = Command(i, kSmartEnable, kAtaSmart, kSmartCylLow, kSmartCylHigh, 0);
            SendCmdOutParams out{};
            enabled[i] = DeviceIoControl(handle, SMART_SEND_DRIVE_COMMAND, &in, kSendCmdInSize, &out,
                                         kSendCmdOutHeader, &returned);
            r->SmartEnabled = enabled[i] ? 1 : 0;
        }
        const SendCmdInParams in = Command(i, 0, packet ? kAtaIdentifyPacket : kAtaIdentify, 0, 0, 512);
        SendCmdOutParams out{};
        if (!DeviceIoControl(handle, SMART_RCV_DRIVE_DATA, &in, kSendCmdInSize, &out, sizeof out, &returned))
            continue;
        const uint8_t* id = out.bBuffer;
        if (!packet) {
            r->Cylinders = Word(id, 1);
            r->Heads = Word(id, 3);
            r->SectorsPerTrack = Word(id, 6);
        }
        // Word 60 is the low half: words 0x5670 and 0x0001 give 0x00015670. With several answering
        // positions the last one's identity stays in the record.
        r->TotalSectors = uint32_t(Word(id, 60)) | uint32_t(Word(id, 61)) << 16;
        IdentityString(id, 27, 20, r->Model, 40);
        IdentityString(id, 10, 10, r->Serial, 20);
        IdentityString(id, 23, 4, r->Firmware, 8);
        identified = true;
    }
    for (int i = 0; i < 4; ++i) {
        if (!enabled[i]) continue;
        const SendCmdInParams in = Command(i, kSmartReadData, kAtaSmart, kSmartCylLow, kSmartCylHigh, 512);
        SendCmdOutParams data{};
        DeviceIoControl(handle, SMART_RCV_DRIVE_DATA, &in, kSendCmdInSize, &data, sizeof data, &returned);
        r->Temperature = 0;
        // Stops at the first entry 194, whereas the parse keeps the last, so the two temperature
        // fields differ if a table repeats that id.
        for (int k = 0; k < 30; ++k) {
            const uint8_t* e = data.bBuffer + 2 + 12 * k;
            if (e[0] == 194) {
                r->Temperature = e[5];
                break;
            }
        }
        // The drive's own thresholds when it gives them; the all-zero table otherwise.
        const SendCmdInParams tin = Command(i, kSmartReadThresholds, kAtaSmart, kSmartCylLow, kSmartCylHigh, 512);
        SendCmdOutParams thresholds{};
        const bool haveThresholds = DeviceIoControl(handle, SMART_RCV_DRIVE_DATA, &tin, kSendCmdInSize,
                                                    &thresholds, sizeof thresholds, &returned);
        // An earlier position may already have stored a list; it is freed before the pointer is
        // replaced.
        FreeSmartAttributes(r->Attributes);
        uint8_t temperature = 0;
        r->Attributes = ParseSmartAttributes(data.bBuffer, haveThresholds ? thresholds.bBuffer : SmartThresholdTable,
                                             &r->AttributeCount, &r->OverallStatus, &temperature);
        r->ParsedTemperature = temperature;
    }
    return identified;
}

bool ReadAtaSmart(uint8_t driveId, AtaIdentifyRecord* record) {
    if (driveId < 0x80) return false;
    // Reading identity and S.M.A.R.T. data needs no write access to the disk.
    DriveHandlePtr h = OpenDrive(driveId);
    if (!h) return false;
    AtaIdentifyRecord scratch;
    // The scratch record is moved out even when no IDENTIFY succeeded, so after a successful open
    // the caller's old contents are always replaced.
    const bool ok = QueryAtaIdentifySmart(h.get(), &scratch);
    *record = std::move(scratch);
    return ok;
}
