/*
 * Gives the header's extern variables their one definition and their empty or false start values.
 */
#include "views/ViewState.h"

QString LastSelfTestType;
QString LastSelfTestResult;
QString SelfTestDevice;
QString SelfTestModel;
QString SelfTestSerial;
QString GraphAttributeName;
QString SummarySerial;
QList<QColor> SliceColorList;
bool SelfTestRunning = false;
bool SelfTestPageBusy = false;
bool SelfTestPanelShown = false;
bool SelfTestStopRequested = false;
bool ExtendedTestChosen = false;
// Null until the page is built, so test before use.
QtCharts::QChartView* GraphView = nullptr;
