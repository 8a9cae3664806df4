/*
 * Turns an image tier and a picture's file name into Qt resource paths and button style sheets. A
 * face function picks four file names and a path rule, Face turns them into paths, and
 * FourStateFace joins these into one sheet; the picture functions stop at the path. Nothing is
 * stored and no picture is looked up here, so a misspelt name shows up just as a missing image. An
 * empty tier travels through as an empty string, never as a broken path.
 */
#include "app/MainWindowLooks.h"

namespace MainWindowLooks {

namespace {

bool Is96(const QString& tier) { return tier == QLatin1String("96-DPI"); }

// ":/images/<file>" at tier 96, ":/images/Resources/<tier>/<file>" at the others.
QString Flat96(const QString& tier, const QString& file) {
    if (tier.isEmpty()) return QString();
    return Is96(tier) ? QStringLiteral(":/images/") + file : QStringLiteral(":/images/Resources/") + tier + '/' + file;
}

// ":/images/Resources/<tier>/<file>" at every tier.
QString InTier(const QString& tier, const QString& file) {
    return tier.isEmpty() ? QString() : QStringLiteral(":/images/Resources/") + tier + '/' + file;
}

// The path rule comes in as a function, Flat96 or InTier, so one body serves both folder schemes.
// The names go in the order normal, hover, disabled, pressed; a swap compiles and just shows the
// wrong picture.
QString Face(const QString& tier, QString (*path)(const QString&, const QString&), const char* normal,
             const char* hover, const char* disabled, const char* pressed) {
    if (tier.isEmpty()) return QString();
    return FourStateFace(path(tier, QLatin1String(normal)), path(tier, QLatin1String(hover)),
                         path(tier, QLatin1String(disabled)), path(tier, QLatin1String(pressed)));
}

}  // namespace

// Rule order matters: the selectors with a state weigh the same in Qt, where the later one wins. A
// pressed button is normally hovered too, so its rule has to come last to be seen.
QString FourStateFace(const QString& normal, const QString& hover, const QString& disabled, const QString& pressed) {
    if (normal.isEmpty() || hover.isEmpty() || disabled.isEmpty() || pressed.isEmpty()) return QString();
    return QStringLiteral("QPushButton{border-image: url(") + normal +
           QStringLiteral(")}QPushButton:hover { border-image: url(") + hover +
           QStringLiteral(")}QPushButton:disabled { border-image: url(") + disabled +
           QStringLiteral(")}QPushButton:pressed { border-image: url(") + pressed + QStringLiteral(")}");
}

QString PushButtonFace(const QString& tier) {
    return Face(tier, Flat96, "img_ButtonNormal.png", "img_ButtonHover.png", "img_ButtonNormal.png", "img_ButtonHover.png");
}

QString StopFace(const QString& tier) {
    return Face(tier, Flat96, "img_StopNor.png", "img_StopHov.png", "img_StopNor.png", "img_StopNor.png");
}

QString MinimizeFace(const QString& tier) {
    // Tier 96 differs in file names as well as folder, so Flat96 alone cannot cover both sets. An
    // empty tier takes the second return and comes back empty from Face.
    if (Is96(tier))
        return Face(tier, Flat96, "img_Minimize.png", "img_MinimizeDis.png", "img_Minimize.png", "img_MinimizePress.png");
    return Face(tier, InTier, "img_TitleMinimize.png", "img_TitleMinimizeHover.png", "img_TitleMinimize.png",
                "img_TitleMinimizePressed.png");
}

QString CloseFace(const QString& tier) {
    // At tier 96 the state is set by the argument's place, not by the file name: img_CloseDis.png
    // is the normal look and img_Close.png the pressed one.
    if (Is96(tier)) return Face(tier, Flat96, "img_CloseDis.png", "img_ClosePress.png", "img_CloseDis.png", "img_Close.png");
    return Face(tier, InTier, "img_TitleClose.png", "img_TitleCloseHover.png", "img_TitleClose.png",
                "img_TitleClosePressed.png");
}

QString MenuButtonFace(const QString& tier) {
    const char* pressed = Is96(tier) ? "img_MenuButtonP.png" : "img_MenuButton.png";
    const QString face =
        Face(tier, InTier, "img_MenuButton.png", "img_MenuButtonP.png", "img_MenuButtonD.png", pressed);
    // The indicator rule is added to a real face alone; otherwise an empty tier would give a sheet
    // that is not empty.
    return face.isEmpty() ? face : face + QStringLiteral("QPushButton:menu-indicator{ image:none}");
}

QString HelpButtonFace(const QString& tier) {
    return Face(tier, InTier, "img_Help.png", "img_HelpHover.png", "img_HelpDisable.png", "img_Help.png");
}

QString NavigationImagePart(const QString& tier, const QString& file) {
    if (tier.isEmpty()) return QString();
    // At "120-DPI" the file img_ScanDiskNo.png becomes
    // ":/images/Resources/144-DPI/img_ScanDiskNo.png". No hover or pressed rule is written, so the
    // caller has to set a new sheet when the look changes.
    const QString path = Is96(tier) ? QStringLiteral(":/images/") + file : InTier(QStringLiteral("144-DPI"), file);
    return QStringLiteral("QPushButton{border-image: url(") + path + QStringLiteral(")}QPushButton{Text-align:left}");
}

QString DriveBoxSheet(const QString& tier) {
    if (tier.isEmpty()) return QString();
    return QStringLiteral(
               "QComboBox {color: #000000;border-radius: 0px;background: white;selection-background-color: #EBE8EC;}"
               "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top right;width: 20px;"
               "border-left-width: 1px;border-left-color: #E0DFE1;border-left-style: solid;"
               "border-top-right-radius: 0px;border-bottom-right-radius: 0px;background: #FFFFFF;}"
               "QComboBox::down-arrow {image: url(") +
           InTier(tier, QStringLiteral("img_DownArrow.png")) +
           QStringLiteral(");}QComboBox QAbstractItemView { background: white; selection-background-color: #616161; }"
                          "QComboBox { border: 1px solid #e0d0e0;}");
}

QString SmallLogoPicture(const QString& tier) { return InTier(tier, QStringLiteral("img_KestrixSmallLogo.png")); }

QString MenuSeparatorPicture(const QString& tier) {
    if (Is96(tier)) return QStringLiteral(":/images/img_Seprator.png");
    return InTier(tier, QStringLiteral("img_MenuSeperator.png"));
}

QString CompanyLogoPicture(const QString& tier) { return InTier(tier, QStringLiteral("img_CompanyLogo.png")); }

QString SettingsIcon(const QString& tier) { return InTier(tier, QStringLiteral("img_MainSettings.png")); }

QString AboutIcon(const QString& tier) {
    // Tier 120 uses the hover picture as its ordinary icon.
    return InTier(tier, tier == QLatin1String("120-DPI") ? QStringLiteral("img_AboutHover.png") : QStringLiteral("img_About.png"));
}

}  // namespace MainWindowLooks
