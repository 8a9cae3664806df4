#pragma once
// The Disk Partition page: the disk's header, the ring chart of its volumes and one row per volume.
#include "ui_DiskPartition.h"

#include <QList>
#include <QWidget>

class DonutChartData;
class DonutChartStyle;
class DonutChartView;
class QEvent;
class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

class DiskPartition : public QWidget, public Ui_m_pDiskPartitionWgt {
    Q_OBJECT
public:
    // Rows a rebuild keeps pointers to, and the labels of one row (eight texts and the separator).
    static constexpr int kMaxRows = 40;
    static constexpr int kRowLabelKinds = 9;

    // Builds the whole page in this order: the form, the white background, ApplyLayout and
    // CreateDonutChart (which runs InitPage). The owner only places and hides it.
    explicit DiskPartition(QWidget* parent = nullptr);
    ~DiskPartition() override;

    // The page's fixed geometry at the display scale (one set for every language).
    void ApplyLayout();
    // The ring chart's data, style and view, then InitPage.
    void CreateDonutChart();
    // Captions, fonts, the scroll area of the rows and the page's layouts.
    void InitPage();
    // Refills the header for the disk SelectedDiskIndex.
    void UpdateDiskHeader();

    QList<qint64> m_listSliceValues;  // volume sizes in bytes, in drive-letter order
    DonutChartData* m_pDonutData = nullptr;    // owned
    DonutChartStyle* m_pDonutStyle = nullptr;  // owned
    DonutChartView* m_pDonutChart = nullptr;   // owned by the page's layout
    QScrollArea* m_pRowsArea = nullptr;        // the rows' scroll area
    QFrame* m_pRowsWidget = nullptr;           // inside the scroll area, holds the row frames
    QVBoxLayout* m_pRowsLayout = nullptr;      // vertical box of the row frames
    QLabel* m_pNoPartitionLabel = nullptr;     // "No Partition Found" of the last rebuild
    QFrame* m_pRowFrame[kMaxRows] = {};
    QLabel* m_pRowLabels[kRowLabelKinds][kMaxRows] = {};

protected:
    void changeEvent(QEvent* event) override;
};
