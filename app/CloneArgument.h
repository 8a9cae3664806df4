#pragma once
// The start argument "CloneDisk####<model>" with which the tray monitor opens the Clone Disk page.
// The model is only ever compared with row texts: it reaches no command and no path.
#include <QString>
#include <QStringList>

// The argument names the Clone Disk page: it holds "CloneDisk" in any letter case.
bool NamesCloneDisk(const QString& argument);

// The wanted model: the second part of the argument split at "####" (empty parts dropped), or
// empty when the argument does not name the Clone Disk page or has no second part.
QString CloneArgumentModel(const QString& argument);

// The first row whose text with every blank removed equals `model` exactly (case-sensitive), -1
// for none or an empty model.
int CloneSourceRow(const QStringList& rowTexts, const QString& model);
