#pragma once
// The main window's button faces and pictures by image tier ("96-DPI", "120-DPI", "144-DPI";
// empty for a scale outside the tiers, which gives an empty face and no picture).
#include <QString>

namespace MainWindowLooks {

// Border images of the normal, hover, disabled and pressed states; empty when a path is empty.
QString FourStateFace(const QString& normal, const QString& hover, const QString& disabled, const QString& pressed);

// The bottom bar's push-button and stop faces (tier 96 under ":/images/").
QString PushButtonFace(const QString& tier);
QString StopFace(const QString& tier);
// The title row's minimise and close faces.
QString MinimizeFace(const QString& tier);
QString CloseFace(const QString& tier);
// The tool row's menu button (menu arrow hidden) and help button.
QString MenuButtonFace(const QString& tier);
QString HelpButtonFace(const QString& tier);
// The image part of a navigation button's style sheet; tier 120 shares the 144-DPI pictures.
QString NavigationImagePart(const QString& tier, const QString& file);
// The drive box's style sheet with the tier's arrow; empty outside the tiers.
QString DriveBoxSheet(const QString& tier);

// Pictures of the top bar.
QString SmallLogoPicture(const QString& tier);
QString MenuSeparatorPicture(const QString& tier);
QString CompanyLogoPicture(const QString& tier);
QString SettingsIcon(const QString& tier);
QString AboutIcon(const QString& tier);

}  // namespace MainWindowLooks
