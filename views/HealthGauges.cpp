/*
 * Writes the page's three gauges, each a caption, a value text and a frame picture picked by
 * thresholds. The health and performance functions ask for their figure themselves and store it in
 * globals before touching the labels, so the report must be parsed before they run. The
 * temperature function gets its reading from the caller and hands the text back instead of storing
 * it. The image tier is asked for at each call, so pictures for another tier appear only when the
 * functions run again.
 */
#include "views/HealthGauges.h"

#include "disk/Health.h"
#include "ui/UiScale.h"
#include "views/DiskDetails.h"
#include "views/DiskStatus.h"

#include <QLabel>
#include <QPixmap>

namespace {

const char kBlack[] = "QLabel {color : black;}";

void WriteCaption(QLabel* caption, const QString& text) {
    caption->setFont(QFont(QStringLiteral("Segoe UI"), 12));
    caption->setStyleSheet(QLatin1String(kBlack));
    caption->setText(text);
}

void WriteValue(QLabel* value, const QString& text) {
    QFont font(QStringLiteral("Segoe UI"), 15);
    font.setItalic(true);
    value->setFont(font);
    value->setStyleSheet(QLatin1String(kBlack));
    value->setText(text);
}

}  // namespace

// The tests run from the top down: 76 takes the first picture, 75 and 65 the average one, 64 the
// last.
QString HealthPicturePath(int health, const QString& tier) {
    const char* file = health > 75 ? "img_Health.png" : health >= 65 ? "img_HealthAverage.png" : "img_HealthHigh.png";
    return TieredImagePath(tier, QLatin1String(file));
}

QString PerformancePicturePath(int performance, const QString& tier) {
    return TieredImagePath(tier, QLatin1String(performance >= 100 ? "img_Performance.png" : "img_PerformanceHigh.png"));
}

QString TemperaturePicturePath(int celsius, const QString& tier) {
    const char* file = celsius <= 49 ? "img_temprature.png" : celsius <= 65 ? "img_temAverage.png" : "img_HighTemp96.png";
    return TieredImagePath(tier, QLatin1String(file));
}

void SetGaugePicture(QLabel* gauge, const QString& path) {
    if (path.isEmpty()) return;
    gauge->setPixmap(QPixmap(path));
    // A QPixmap does not keep the path it was loaded from, so the property is where it can be read
    // back.
    gauge->setProperty("picturePath", path);
}

void CalculateDiskHealth(DiskStatus* page) {
    const int health = CurrentDiskHealth();
    DiskHealthPercent = health;
    WriteCaption(page->m_pHealthCaption, DiskStatus::tr("Health"));
    QString text;
    // The failed verdict is tested first, so it hides the percentage even when SmartPassed is set.
    if (ReportVerdict == SmartVerdict::Failed)
        text = DiskStatus::tr("Failed");
    else if (SmartPassed)
        text = QString::number(health) + '%';
    else
        text = DiskStatus::tr("Not Supported");
    WriteValue(page->m_pHealthValue, text);
    SetGaugePicture(page->HelthLable, HealthPicturePath(health, CurrentImageTier()));
}

void CalculateDiskPerformance(DiskStatus* page) {
    const int performance = CurrentDiskPerformance();
    DiskPerformancePercent = performance;
    DiskPerformanceText = QString::number(performance) + '%';
    WriteCaption(page->m_pPerformanceCaption, DiskStatus::tr("Performance"));
    // DiskPerformanceText holds the percentage even when the label shows "Not Supported".
    WriteValue(page->m_pPerformanceValue, SmartPassed ? DiskPerformanceText : DiskStatus::tr("Not Supported"));
    SetGaugePicture(page->PerformanceLbl, PerformancePicturePath(performance, CurrentImageTier()));
}

QString ShowTemperatureGauge(DiskStatus* page, int celsius, const QString& unit) {
    const QString text = TemperatureValueText(celsius, unit == QLatin1String("F") ? unit : QStringLiteral("C"));
    WriteCaption(page->m_pTemperatureCaption, DiskStatus::tr("Temperature"));
    WriteValue(page->m_pTemperatureValue, celsius == 0 ? DiskStatus::tr("Not Supported") : text);
    SetGaugePicture(page->tempratureLbl, TemperaturePicturePath(celsius, CurrentImageTier()));
    return text;
}
