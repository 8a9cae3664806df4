#pragma once
// The SMART Status page: the verdict line, the attribute tree and the attribute history graph.
#include "ui_SmartStatus.h"

#include <QWidget>

class QEvent;
class QLabel;
class QTreeWidget;
struct AttributeRow;

class SmartStatus : public QWidget, public Ui_m_pSmartWgt {
    Q_OBJECT
public:
    // Builds the whole page in this order: the form, the white background, ApplyLayout,
    // InitPage and SetupAttributeTree. The owner only places and hides it.
    explicit SmartStatus(QWidget* parent = nullptr);
    // GraphView goes with the page's layout; the global pointer is cleared with it.
    ~SmartStatus() override;

    // Fixed sizes of the header labels and the verdict caption for the current language.
    void ApplyLayout();
    // Header captions, the hidden title labels, the attribute tree, GraphView and the layouts.
    void InitPage();
    // Header texts, widths and look of the tree for the current disk kind, language and scale.
    void SetupAttributeTree();
    // Clears the tree and fills it again from the current attribute lists (no history, no graph).
    void RefillAttributeTree();
    // Adds one row per attribute row of the current disk kind and selects the first. An NVMe fill
    // sets the header's alignment and widths, hides columns 3 to 6 and scrolls to the top; an ATA
    // fill does so only after a read (`afterRead`), which also shows its columns 3 to 6. A list
    // without rows leaves the header as it was.
    void FillAttributeTree(const QVector<AttributeRow>& rows, bool afterRead);

    // Created by InitPage; the owner connects its itemClicked(QTreeWidgetItem*, int).
    QTreeWidget* m_pAttributeTree = nullptr;
    // Children of ImageLabel, hidden for good; written by the report code.
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSubtitleLabel = nullptr;

protected:
    void changeEvent(QEvent* event) override;
};

enum class UiLang;
// The tree header's style sheet: black captions, the font size of `scale` (none for a scale
// outside the table) and the tree's border.
QString AttributeHeaderStyle(float scale, UiLang language);
