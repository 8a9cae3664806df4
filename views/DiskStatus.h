#pragma once
// The Disk Status page: the temperature, performance and health gauges and the disk details.
#include "ui/LocalizedLayout.h"
#include "ui_DiskStatus.h"

#include <QWidget>

class QEvent;
class QLabel;
struct DiskDetailFields;

class DiskStatus : public QWidget, public Ui_m_pDiskStatus {
    Q_OBJECT
public:
    explicit DiskStatus(QWidget* parent = nullptr);

    // Per-language 96-DPI geometry of the page's fixed-size widgets.
    struct LayoutTable {
        LayoutRect DetailHeight;            // the twelve caption and value labels of the details
        LayoutRect DetailedLblHeight;       // title of the details block
        LayoutRect GaugeSize;               // each of the three gauge frames
        LayoutRect PerformanceCaptionHeight;
        LayoutRect DiskLifeString;
        LayoutRect DiskLifeValue;
        LayoutRect PowerOnTimeString;
        LayoutRect PowerOnTimeValue;
        LayoutRect StartStopString;
        LayoutRect StartStopValue;
    };
    static LayoutTable FillLayoutTable(UiLang language);

    // Fills the table for the current language and applies it at gApp.UiScale.
    void ApplyLayout();

    // Captions, fonts, gauge pictures and the page's box layouts; run once by the constructor.
    void InitPage();

    // Writes the fields that hold a value into the details block's labels.
    void ShowDetails(const DiskDetailFields& fields);
    // After a language change: the details again from the detail cache and the disk lists, for the
    // disk the last update showed (no tool run); sets SummarySerial, leaves CurrentDriveNode.
    void RetranslateDetails();

    // Created by the constructor on the gauge frames; written by the health, performance and
    // temperature updates.
    QLabel* m_pHealthCaption = nullptr;
    QLabel* m_pHealthValue = nullptr;
    QLabel* m_pPerformanceCaption = nullptr;
    QLabel* m_pPerformanceValue = nullptr;
    QLabel* m_pTemperatureCaption = nullptr;
    QLabel* m_pTemperatureValue = nullptr;

    LayoutTable m_LayoutTable;

protected:
    void changeEvent(QEvent* event) override;
};
