/*
 * Plays the part of a drive by answering each request from preset fields. Control logs the
 * request, answers the version query, refuses unknown codes, applies the configured failures and
 * only then copies out a 512-byte block. The fields must therefore be set before the call they are
 * meant to shape.
 */
#include "platform/RecordingDeviceControl.h"

#include <cerrno>
#include <cstring>

namespace platform {

bool RecordingDeviceControl::Control(DriveHandle&, uint32_t code, const void* in, uint32_t inSize, void* out,
                                     uint32_t outSize, uint32_t* returned) {
    Command c;
    c.code = code;
    c.inSize = inSize;
    c.outSize = outSize;
    // With missing or short input the registers stay zero, and the request is still logged.
    if (in && inSize >= kSendCmdInSize) {
        const auto* p = static_cast<const SendCmdInParams*>(in);
        c.regs = p->irDriveRegs;
        c.drive = p->bDriveNumber;
    }
    // Logging comes before every return, so refused requests are recorded too.
    log.append(c);
    // Cleared up front so that the failure paths report no bytes.
    if (returned) *returned = 0;
    if (code == SMART_GET_VERSION) {
        if (versionFails || !out || outSize < sizeof(GetVersionInParams)) {
            errno = EIO;
            return false;
        }
        GetVersionInParams v{};
        v.bVersion = 1;
        v.bIDEDeviceMap = deviceMap;
        std::memcpy(out, &v, sizeof v);
        if (returned) *returned = sizeof v;
        return true;
    }
    if (code != SMART_SEND_DRIVE_COMMAND && code != SMART_RCV_DRIVE_DATA) {
        errno = ENOTTY;
        return false;
    }
    const uint8_t command = c.regs.bCommandReg;
    // A feature listed in failingSmart fails alone, while the other S.M.A.R.T. features still
    // answer.
    if (failingCommands.count(command) || (command == kAtaSmart && failingSmart.count(c.regs.bFeaturesReg))) {
        errno = EIO;
        return false;
    }
    if (code == SMART_SEND_DRIVE_COMMAND) {
        if (!out || outSize < kSendCmdOutHeader) return false;
        std::memset(out, 0, kSendCmdOutHeader);
        if (returned) *returned = kSendCmdOutHeader;
        return true;
    }
    const std::array<uint8_t, 512>* block = nullptr;
    if (command == kAtaIdentify || command == kAtaIdentifyPacket) block = &identify;
    else if (command == kAtaSmart && c.regs.bFeaturesReg == kSmartReadData) block = &smartData;
    else if (command == kAtaSmart && c.regs.bFeaturesReg == kSmartReadThresholds) block = &smartThresholds;
    // A command with no preset block fails just like an output buffer that is too small.
    if (!block || !out || outSize < sizeof(SendCmdOutParams)) {
        errno = EIO;
        return false;
    }
    auto* o = static_cast<SendCmdOutParams*>(out);
    std::memset(o, 0, sizeof *o);
    o->cBufferSize = 512;
    std::memcpy(o->bBuffer, block->data(), 512);
    if (returned) *returned = sizeof *o;
    return true;
}

}  // namespace platform
