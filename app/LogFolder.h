#pragma once
// The folder of the log path ("LogSavePath") that a S.M.A.R.T. result makes; nothing is written
// into it.
#include <QString>

// The folder of an absolute path with at least two parts ("/home/u/logs/LogFile.txt" gives
// "/home/u/logs"); empty for a relative path, a single part or a Windows form such as
// "C:\LogFile.txt".
QString LogFolderToMake(const QString& logPath);

// Makes that folder with its missing parents; a path without one, or a folder that cannot be
// made, is passed over.
void MakeLogFolder(const QString& logPath);
