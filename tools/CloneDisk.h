#pragma once
// The Clone Disk page: source and target lists with their disks' details, the round gauge and
// remaining time of a running clone, and the clone's result panel.
#include "ui_CloneDisk.h"

#include <QHash>
#include <QWidget>

class InfoDialogClass;
class QEvent;
class QLabel;
class QRoundProgressBar;
class ThreadDriveClone;

class CloneDisk : public QWidget, public Ui_m_pCloneDiskwgt {
    Q_OBJECT
public:
    // Builds the whole page: the form, the white background, ApplyLayout, InitPage and
    // InitCloneWorker.
    explicit CloneDisk(QWidget* parent = nullptr);
    ~CloneDisk() override;

    // The page's geometry for the current language at the display scale.
    void ApplyLayout();
    // Texts, fonts, style sheets and layouts.
    void InitPage();
    // The clone worker, the round gauge, the hidden result panel and the page's connections.
    void InitCloneWorker();
    // Shows the source list's disk and rebuilds the target list.
    void UpdateSourceDetails();
    // Rebuilds the target list with every disk but `sourceId`.
    void FillDestinationList(int sourceId);

    // The worker's wait after the preparation of the target; tests shorten it before building a page.
    static unsigned long WorkerSettleMs;

    ThreadDriveClone* m_pCloneThread = nullptr;   // the clone worker, without parent
    QRoundProgressBar* m_pProgressBar = nullptr;  // the gauge, a child of ProgressLabel
    InfoDialogClass* m_pInfoDialog = nullptr;     // the result panel: no parent, hidden
    qint64 m_SourceSectors = 0;                   // sector count of the source shown
    QLabel* m_pSpacer = nullptr;                  // the empty label between the two blocks
    QHash<int, int> m_TargetDrives;               // target-list row to DriveItemId
    qint64 m_ZeroedSectors = 0;                   // unreadable sectors the running clone wrote as zeros
    bool m_Cloning = false;                       // from the clone start to the worker's last signal
    int m_WarnedSourceId = 0;                     // the disks the clone warning named (entry data)
    int m_WarnedTargetId = 0;

signals:
    void OnCloneFinish();
    void DiskCloneFinished();
    void ComboboxIndexChange(int row);
    void CloningProcesFailed();

public slots:
    void OnActivatedSourceComboBox(int row);
    void OnActivatedDestinationComboBox(int row);
    void OnSetProgressValue(qlonglong sector, qlonglong remainingMs);
    void OnDriveCloneFinish();
    void OnCloningFailed(int problem);
    void OnUnreadableSectorsZeroed(qlonglong count);
    void OnCloningAbort();
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The serial, model and firmware lines of the disk `itemId` (its inventory entry).
    void SetDetailLines(int itemId, QLabel* serial, QLabel* model, QLabel* firmware);
    // The captions that the page sets itself (InitPage and the language change).
    void SetCaptions();
};
