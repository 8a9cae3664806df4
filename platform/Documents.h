#pragma once
// Opening a finished document with the desktop's handler for its type, as ShellExecute's "open"
// would: through the desktop services (xdg-open here), which tests take over with a URL handler.
#include <QString>

namespace platform {

// Opens the local file `path` (made absolute) as a file URL, never read as user input; false when
// the desktop has no handler or the handler refused it.
bool OpenLocalDocument(const QString& path);

}  // namespace platform
