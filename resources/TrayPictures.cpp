/*
 * Makes the compiled tray pictures readable through Qt's ":/" paths.
 */
#include "resources/TrayPictures.h"

#include <QtGlobal>

void VkInitTrayResources()
{
    Q_INIT_RESOURCE(vk_tray_pictures);
}
