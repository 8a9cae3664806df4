#pragma once
// Process-wide values of the health views and reports (self-tests, graph, partition ring).
#include <QColor>
#include <QList>
#include <QString>

extern QString LastSelfTestType;
extern QString LastSelfTestResult;
extern QString SelfTestDevice;
extern QString SelfTestModel;
extern QString SelfTestSerial;
extern QString GraphAttributeName;
extern QString SummarySerial;         // serial from the disk summary list, the graph's fallback
extern QList<QColor> SliceColorList;  // refilled at every drawing of the partition ring
