/*
 * Supplies one style sheet that draws vertical and horizontal scroll bars from resource images.
 * The two halves follow the same pattern with the axes swapped: groove, handle, the two arrow
 * buttons and the page areas, with hover and pressed pictures for handle and arrows. A change to
 * one half usually needs its counterpart in the other.
 */
#include "views/ScrollBarStyle.h"

// The 16px margins at the groove's ends make room for the 16px arrow buttons, which are placed
// against the margin edge; changing one size without the other would make handle and arrows
// overlap or leave a gap. The pressed rules follow the hover rules because a pressed part is also
// hovered, and between equally specific rules the later one wins. The page areas have no
// background, so the groove's image shows through.
QString ScrollBarStyleSheet() {
    // The adjacent literals join into one string, built once. In the groove's border image, "4 0 4
    // 0" cuts 4 pixels off top and bottom, which keep their height while the middle stretches.
    static const QString sheet = QStringLiteral(
        "QScrollBar:vertical{width:16px;margin:16px 0px 16px 0px;padding:-5px;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_bg.png) 4 0 4 0 stretch stretch;}"
        "QScrollBar::handle:vertical{min-height:16px;border-image:url(:/images/Resources/ScrollBar/scrollbar_body.png);}"
        "QScrollBar::handle:vertical:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_body_hover.png);}"
        "QScrollBar::handle:vertical:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_body_pressed.png);}"
        "QScrollBar::sub-line:vertical{height:16px;width:16px;subcontrol-position:top;subcontrol-origin:margin;background:none;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_upArrow.png);}"
        "QScrollBar::sub-line:vertical:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_upArrow_hover.png);}"
        "QScrollBar::sub-line:vertical:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_upArrow_pressed.png);}"
        "QScrollBar::add-line:vertical{height:16px;width:16px;subcontrol-position:bottom;subcontrol-origin:margin;background:none;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_downArrow.png);}"
        "QScrollBar::add-line:vertical:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_downArrow_hover.png);}"
        "QScrollBar::add-line:vertical:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_downArrow_pressed.png);}"
        "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}"
        "QScrollBar:horizontal{height:16px;margin:0px 16px 0px 16px;padding:-6px;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_h_bg.png) 0 6 0 6 stretch stretch;}"
        "QScrollBar::handle:horizontal{min-width:16px;border-image:url(:/images/Resources/ScrollBar/scrollbar_h_body.png);}"
        "QScrollBar::handle:horizontal:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_body_hover.png);}"
        "QScrollBar::handle:horizontal:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_body_pressed.png);}"
        "QScrollBar::sub-line:horizontal{height:16px;width:16px;subcontrol-position:left;subcontrol-origin:margin;background:none;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow.png);}"
        "QScrollBar::sub-line:horizontal:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow_hover.png);}"
        "QScrollBar::sub-line:horizontal:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_leftArrow_pressed.png);}"
        "QScrollBar::add-line:horizontal{height:16px;width:16px;subcontrol-position:right;subcontrol-origin:margin;background:none;"
        "border-image:url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow.png);}"
        "QScrollBar::add-line:horizontal:hover{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow_hover.png);}"
        "QScrollBar::add-line:horizontal:pressed{border-image:url(:/images/Resources/ScrollBar/scrollbar_h_rightArrow_pressed.png);}"
        "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:none;}");
    // The returned copy shares its data until modified, so a caller appending rules changes only
    // its own string.
    return sheet;
}
