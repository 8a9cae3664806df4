#pragma once
// Process-wide values of the health views and reports (self-tests, graph, partition ring).
#include <QColor>
#include <QList>
#include <QString>

namespace QtCharts { class QChartView; }

extern QString LastSelfTestType;
extern QString LastSelfTestResult;
extern QString SelfTestDevice;
extern QString SelfTestModel;
extern QString SelfTestSerial;
extern QString GraphAttributeName;
extern QString SummarySerial;         // serial from the disk summary list, the graph's fallback
extern QList<QColor> SliceColorList;  // refilled at every drawing of the partition ring

// Self-test state read by the frame (close handlers, Settings page, navigation, language change).
extern bool SelfTestRunning;        // a drive self-test runs
extern bool SelfTestPageBusy;       // a self-test's outcome is on the Scan Disk page
extern bool SelfTestPanelShown;     // the Scan Disk page shows the self-test panel
extern bool SelfTestStopRequested;  // the stop prompt was opened for a self-test
extern bool ExtendedTestChosen;     // the extended, not the short, self-test was chosen
// The attribute graph's chart view, made by the SMART Status page.
extern QtCharts::QChartView* GraphView;
