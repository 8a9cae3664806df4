#pragma once
// The stand-ins of the Windows system tools, one entry point per tool name.
#include <QStringList>

// Each takes the arguments after the tool's name and returns the exit code.
int RunWmic(const QStringList& args);
int RunPowerShell(const QStringList& args);
int RunDiskpart(const QStringList& args);
int RunManageBde(const QStringList& args);
int RunTasklist(const QStringList& args);
int RunFindstr(const QStringList& args);
int RunTaskkill(const QStringList& args);
int RunShutdown(const QStringList& args);
int RunBitsadmin(const QStringList& args);
