#pragma once
// Readers of the S.M.A.R.T. tool's self-test outputs: the capability report ("-c"), the status
// poll (also "-c") and the self-test log ("-l selftest"). Pure functions over the report text.
#include <QString>

// The device argument of the self-test runs for a drive box's item data: "/dev/sda" for 128 up
// to "/dev/sdn" for 141, empty otherwise; " -d sat,12 " before it for a USB disk.
QString SelfTestDeviceFor(int itemData, const QString& interfaceType);

enum class SelfTestChoice { Short, Extended };

// What the capability report says of the chosen test.
struct SelfTestCapability {
    bool supported = false;       // "Self-test supported."
    int shortMinutes = 0;         // recommended polling time of the short routine
    int extendedMinutes = 0;      // of the extended routine
    bool extendedChosen = false;  // the extended test was chosen and its polling time found
};
SelfTestCapability ReadSelfTestCapability(const QString& report, SelfTestChoice choice);

// The value of a "recommended polling time:" line: "(   2) minutes." gives 2; 0 when it does
// not convert.
int PollingMinutesOf(const QString& line);

// One status poll.
struct SelfTestPoll {
    enum Kind {
        Nothing,          // no status in the report: only the elapsed time moves on
        Running,          // in progress; `remaining` holds the percentage left (0 to 100)
        Completed,        // ended without error
        Aborted,          // ended by the host: aborted or interrupted by a reset
        ReadElementFailed,
        Failed            // any other failure
    } kind = Nothing;
    int remaining = 0;
};
// Reads the poll. The ending is told by the execution status's value in parentheses (its upper
// nibble), and without a value by the report's words; a progress line whose percentage does not
// convert or lies outside 0 to 100 is no result.
SelfTestPoll ReadSelfTestPoll(const QString& report);

// The newest logged test.
struct LastSelfTest {
    enum Type { NoType, Short, Extended } type = NoType;
    enum Result { NoResult, AbortedByUser, Successful, ReadFailure, NotAvailable } result = NoResult;
};
LastSelfTest ReadLastSelfTest(const QString& log);

// Whether the start command's output says the test began.
bool SelfTestStarted(const QString& output);
