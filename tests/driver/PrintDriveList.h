#pragma once
class QTextStream;

// Builds the drive list of the current machine (host or machine file) and prints every node.
void PrintDriveList(QTextStream& out);
