/*
 * Defines the self-test's shared state, with flags false and counters zero at program start.
 */
#include "app/SelfTestState.h"

bool SelfTestSupported = false;
bool SelfTestAvailable = false;
bool SelfTestAbortIssued = false;
int ShortPollingMinutes = 0, ExtendedPollingMinutes = 0;
int ShortMinutesLeft = 0, ExtendedMinutesLeft = 0;
int ShortTestSeconds = 0, ExtendedTestSeconds = 0;
quint64 SelfTestPollCount = 0;
int MinuteTickCount = 0;
// Default-constructed, so it is a null time, not midnight; addSecs on a null time stays null.
QTime SelfTestElapsedTime;

const char kSelfTestCapabilityFile[] = "SMART1234.txt";
const char kSelfTestStartFile[] = "ShortTest.txt";
const char kSelfTestStatusFile[] = "ShortTestStatus.txt";
const char kSelfTestLogFile[] = "PreviousResult.txt";
