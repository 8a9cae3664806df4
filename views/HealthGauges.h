#pragma once
// The health, performance and temperature gauges of the Disk Status page.
#include <QString>

class DiskStatus;
class QLabel;

// Gauge pictures by value and image tier (empty for no tier: the picture is left as it is).
QString HealthPicturePath(int health, const QString& tier);            // above 75, 65..75, below 65
QString PerformancePicturePath(int performance, const QString& tier);  // 100 or 50
QString TemperaturePicturePath(int celsius, const QString& tier);      // up to 49, 50..65, above 65

// Shows the picture at `path` on a gauge frame and records the path in the frame's property
// "picturePath"; an empty path changes nothing.
void SetGaugePicture(QLabel* gauge, const QString& path);

// Derive health and performance from the last parsed report, store DiskHealthPercent,
// DiskPerformancePercent and DiskPerformanceText, and write the page's gauge.
void CalculateDiskHealth(DiskStatus* page);
void CalculateDiskPerformance(DiskStatus* page);

// The temperature gauge after a read: caption, value (the temperature text, "Not Supported" for
// 0 degrees) and picture by `celsius`. The text is TemperatureValueText in "F" for the unit "F",
// else in "C"; it is returned for TemperatureText.
QString ShowTemperatureGauge(DiskStatus* page, int celsius, const QString& unit);
