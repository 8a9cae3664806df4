#pragma once
// The Scan Disk page: the choice of a surface scan or a drive self-test, the block map with its
// counters and times, the self-test panel and the scan's result panel.
#include "ui_ScanDisk.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

class InfoDialogClass;
class QEvent;
class QGridView;
class QScanDriveThread;
class QTimer;
struct ScanTime;

class ScanDisk : public QWidget, public Ui_m_pScanDiskwgt {
    Q_OBJECT
public:
    // Builds the whole page: the form, the white background, the block-map frame's size,
    // ApplyLayout, the texts and layouts, and the hidden result panel.
    explicit ScanDisk(QWidget* parent = nullptr);
    ~ScanDisk() override;

    // The page's geometry for the current language at the display scale.
    void ApplyLayout();
    // Shows the disk of CurrentDriveNode and clears the block map.
    void ShowScanDiskInfo();
    // Takes the sector count of CurrentDriveNode as the scan range and resets the block map.
    void PrepareScanRange();
    // Empties the block map.
    void ResetBlockMap();
    // The page's part of a surface scan's start: times cleared, the 2000 ms timer (one for every
    // scan) and the clock started, the range prepared and the worker started on CurrentDriveNode.
    void StartSurfaceScan();
    // A shown time: its number and translated unit.
    QString TimeText(const ScanTime& time) const;

    QScanDriveThread* m_pScanThread = nullptr;  // the surface-scan worker, the page its parent
    QGridView* m_pGridView = nullptr;           // the block map, a child of frame
    InfoDialogClass* m_pInfoDialog = nullptr;   // the result panel: no parent, hidden
    QElapsedTimer m_ScanTime;                   // start of the running scan; invalid before the first
    QTimer* m_pScanTimer = nullptr;             // the 2000 ms time display, made at the first scan
    int m_ElapsedMs = 0;
    qint64 m_ShownElapsedMs = 0;
    bool m_Scanning = false;                    // started here, its result not yet shown
    bool m_RanToEnd = false;                    // the running or last scan read its disk to the end

signals:
    // A surface scan has ended.
    void OnScanFinished();

public slots:
    void ScanMaxProgressForDisk();
    void ScanProgValForDisk(qlonglong step);
    void OnTotalBlockCount(qlonglong position, qlonglong total, qlonglong sectorsPerStep);
    void OnScanFinish(QString result);
    void OnExactBadSectorCount(qlonglong count);
    void OnSetRemainingTime(qlonglong done, qlonglong total);
    void OnUpdateTime();
    void OnAllBlockProcessed(qlonglong sectors);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The texts that the constructor and the language change set.
    void SetTexts();
    void BuildLayouts();
    // The counter legend's three pictures, at every scale the 96-DPI set.
    void SetLegendPictures();
    // The counter captions' font, smaller where a language's caption is wider than its label.
    void FitCaptions();
    // The disk's capacity and sector count in the counter font, smaller where they do not fit.
    void FitDiskValues();
};
