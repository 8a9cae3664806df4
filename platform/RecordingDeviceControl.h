#pragma once
// A device-control back end for tests: it answers the ATA S.M.A.R.T. commands from blocks set by the
// test and records every command it receives, so a test can check what the program sent.
#include "platform/DeviceControl.h"

#include <QVector>

#include <array>
#include <set>

namespace platform {

class RecordingDeviceControl : public DeviceControlBackend {
public:
    struct Command {
        uint32_t code = 0;
        IdeRegisters regs{};
        uint8_t drive = 0;
        uint32_t inSize = 0;
        uint32_t outSize = 0;
    };

    uint8_t deviceMap = 0x01;
    bool versionFails = false;
    std::array<uint8_t, 512> identify{};
    std::array<uint8_t, 512> smartData{};
    std::array<uint8_t, 512> smartThresholds{};
    // Commands that fail, by command register (and, for 0xB0, by feature register in `failingSmart`).
    std::set<uint8_t> failingCommands;
    std::set<uint8_t> failingSmart;

    QVector<Command> log;

    bool Control(DriveHandle& handle, uint32_t code, const void* in, uint32_t inSize, void* out,
                 uint32_t outSize, uint32_t* returned) override;
};

}  // namespace platform
