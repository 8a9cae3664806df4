#pragma once
// Where the program keeps its files on this platform.
#include <QString>

namespace platform {

// The folder that holds the programs, the smartctl wrapper, system/ and the translations.
// $VARNEL_PROGRAM_DIR when set, else the folder of the running executable.
QString ProgramDir();

// The folder of the stand-ins of the Windows system tools: $VARNEL_SYSTEM_DIR, else ProgramDir()/system.
QString SystemDirPath();

// The platform's file name for one of our own programs ("VarnelSMART" -> "VarnelSMART").
QString ExecutableName(const QString& baseName);

// The private per-user temporary folder of this program, always ending with '/'.
// Created on first use with mode 0700; a folder that is a symlink, owned by another user or
// open to others is refused and a fresh one is made beside it. Each program gets its own
// sub-folder so that the two programs' fixed report names never meet. Empty only when no
// private folder can be made at all.
QString TempDir();

// The base of TempDir(), shared by both programs (the per-user folder itself), ending with '/'.
QString UserTempRoot();

// The per-user data folder for files the program keeps: $XDG_DATA_HOME/Varnel Kestrix.
QString DataDir();

// The log path the Settings page starts with: the user's home folder + "/LogFile.txt".
QString DefaultLogPath();

// Makes `path` a private folder (0700, owned by us, not a symlink). False when that cannot be had.
bool EnsurePrivateDir(const QString& path);

}  // namespace platform
