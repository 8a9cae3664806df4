#pragma once
// The drive self-test's own process-wide state (the flags the frame reads are in views/ViewState).
#include <QTime>
#include <QtGlobal>

extern bool SelfTestSupported;    // the capability report says "Self-test supported."
extern bool SelfTestAvailable;    // supported, and the last report read was no NVMe report
extern bool SelfTestAbortIssued;  // "-X" was sent; the next poll reports the abort
extern int ShortPollingMinutes, ExtendedPollingMinutes;  // recommended polling times, 0 when absent
extern int ShortMinutesLeft, ExtendedMinutesLeft;        // shown under Remaining
extern int ShortTestSeconds, ExtendedTestSeconds;        // polling minutes times 60
extern quint64 SelfTestPollCount;  // polls counted while below the test's seconds
extern int MinuteTickCount;        // counted polls since the last minute step
extern QTime SelfTestElapsedTime;  // elapsed time shown: one second per poll

// The tool's reports in the temporary folder.
extern const char kSelfTestCapabilityFile[];  // "-c" of the start check, and "-X"
extern const char kSelfTestStartFile[];       // "-t short" / "-t long"
extern const char kSelfTestStatusFile[];      // "-c" of each poll
extern const char kSelfTestLogFile[];         // "-l selftest"

// The 1000 ms poll of a running test.
constexpr int kSelfTestPollMs = 1000;
