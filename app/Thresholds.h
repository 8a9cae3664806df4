#pragma once
// The temperature thresholds of the Settings page: the defaults by unit and boot-disk kind, the
// unit switch of the two threshold boxes, and the unit index a stored "TempValue" selects.
#include <QString>

// The unit box's items.
enum TemperatureUnitIndex : int { UnitCelsius = 0, UnitFahrenheit = 1 };

struct ThresholdPair {
    int warning = 0;
    int shutDown = 0;
    bool operator==(const ThresholdPair& o) const { return warning == o.warning && shutDown == o.shutDown; }
};

// The highest value of both threshold boxes, in either unit.
constexpr int kThresholdMaximum = 200;

// Warning and shut-down temperatures of `unit` (UnitCelsius or UnitFahrenheit) for an HDD boot
// disk or any other: the boxes' minimums and the first launch's values.
ThresholdPair ThresholdDefaults(int unit, bool bootDiskIsHdd);

// What the unit switch leaves in the two boxes: their values and their minimums.
struct UnitSwitchResult {
    ThresholdPair values;
    ThresholdPair minimums;
};

// The unit box moved to `index` with the boxes holding `current`: °C takes the Celsius defaults
// as values and minimums (nothing is converted back); °F converts each value (integer
// arithmetic), holds it at 200 and raises it to the Fahrenheit minimum; any other index only
// drops both minimums to 0 and keeps the values.
UnitSwitchResult SwitchUnit(int index, ThresholdPair current, bool bootDiskIsHdd);

// The unit index a stored "TempValue" selects: UnitFahrenheit for "F" alone, else UnitCelsius
// (also for "f", "c", empty or any other text).
int UnitIndexOf(const QString& tempValue);

// The "TempValue" text of a unit index; empty for none.
QString UnitTextOf(int index);
