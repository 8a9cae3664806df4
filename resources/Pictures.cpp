/*
 * Makes the compiled pictures loadable and assembles the application icon from seven PNG sizes.
 */
#include "resources/Pictures.h"

void VkInitResources()
{
    Q_INIT_RESOURCE(vk_pictures);
}

QIcon VkApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/VarnelKestrix-%1.png").arg(size), QSize(size, size));
    return icon;
}
