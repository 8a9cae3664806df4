#include "views/ViewState.h"

QString LastSelfTestType;
QString LastSelfTestResult;
QString SelfTestDevice;
QString SelfTestModel;
QString SelfTestSerial;
QString GraphAttributeName;
QString SummarySerial;
QList<QColor> SliceColorList;
