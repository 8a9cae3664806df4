#pragma once
// The header row's captions and values take the width their texts need in the current language
// and font, so that the row, drive box included, stays inside the window at every scale.
class Ui_m_pMainWindow;

// Frees the form's fixed label widths: captions and the verdict keep their whole text; the value
// labels give way first when a disk's line is longer than the room left beside the drive box, and
// then show it cut with an ellipsis (their text stays whole).
void FitHeaderRow(Ui_m_pMainWindow& form);
