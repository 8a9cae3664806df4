#pragma once
// The logged-on user's name.
#include <QString>

namespace platform {

// The login name of the real user of this process; empty when the system does not know it.
QString LoggedOnUserName();

}  // namespace platform
