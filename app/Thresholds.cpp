/*
 * Holds the default temperature limits by unit and kind of boot disk, and uses them as lower
 * limits when the unit changes.
 */
#include "app/Thresholds.h"

#include <algorithm>

namespace {

struct DefaultsRow {
    int unit;
    bool hdd;
    ThresholdPair values;
};

const DefaultsRow kDefaults[] = {
    {UnitCelsius, true, {50, 60}},
    {UnitCelsius, false, {65, 75}},
    {UnitFahrenheit, true, {122, 140}},
    {UnitFahrenheit, false, {149, 167}},
};

// Whole-number division drops the fraction: 51 gives 123, not 123.8.
int ToFahrenheit(int celsius) { return celsius * 9 / 5 + 32; }

// The minimum is applied last, so it wins over the maximum.
int Held(int value, int minimum) { return std::max(minimum, std::min(value, kThresholdMaximum)); }

}  // namespace

ThresholdPair ThresholdDefaults(int unit, bool bootDiskIsHdd) {
    // An unknown unit counts as Celsius.
    const int row = unit == UnitFahrenheit ? UnitFahrenheit : UnitCelsius;
    for (const DefaultsRow& d : kDefaults)
        if (d.unit == row && d.hdd == bootDiskIsHdd) return d.values;
    return {};
}

UnitSwitchResult SwitchUnit(int index, ThresholdPair current, bool bootDiskIsHdd) {
    if (index == UnitCelsius) {
        const ThresholdPair celsius = ThresholdDefaults(UnitCelsius, bootDiskIsHdd);
        // The defaults serve as both values and minimums; the current values are not converted
        // back.
        return {celsius, celsius};
    }
    if (index == UnitFahrenheit) {
        const ThresholdPair minimums = ThresholdDefaults(UnitFahrenheit, bootDiskIsHdd);
        return {{Held(ToFahrenheit(current.warning), minimums.warning),
                 Held(ToFahrenheit(current.shutDown), minimums.shutDown)},
                minimums};
    }
    // An unknown index keeps the values and lowers both minimums to 0.
    return {current, {0, 0}};
}

int UnitIndexOf(const QString& tempValue) {
    // Only a capital "F" selects Fahrenheit; empty text means Celsius.
    return tempValue == QLatin1String("F") ? UnitFahrenheit : UnitCelsius;
}

QString UnitTextOf(int index) {
    if (index == UnitCelsius) return QStringLiteral("C");
    if (index == UnitFahrenheit) return QStringLiteral("F");
    return QString();
}
