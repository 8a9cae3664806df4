#pragma once
// Starting one of the programs as ShellExecute would: by full path with an argument list, not
// waited for. No shell is involved, so every argument arrives as one word, whatever it holds.
// The program's standard input and output are the null device, not the caller's.
#include <QString>
#include <QStringList>

namespace platform {

// Starts `path` (absolute) with `arguments` and returns at once. False, with the reason in
// `error` when given, when the path is not absolute, names no executable file, or the process
// cannot be started.
bool StartProgram(const QString& path, const QStringList& arguments, QString* error = nullptr);

}  // namespace platform
