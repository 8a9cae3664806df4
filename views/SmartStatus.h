#pragma once
// The SMART Status page: the verdict line, the attribute tree and the attribute history graph.
#include "ui_SmartStatus.h"

#include <QWidget>

class QEvent;
class QLabel;
class QTreeWidget;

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
