#include "mainwindow/Unit_RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace {
const char* const kKey = "RecentWorkingSets";
}

QStringList TRecentFiles::Files() const
{
  const QStringList stored = aSettings.value(kKey).toStringList();
  QStringList files;
  for (const QString& file : stored)
    if (QFileInfo(file).isFile())
      files.append(file);
  if (files != stored)
    Store(files);
  return files;
}

void TRecentFiles::Add(const QString& paFileName)
{
  const QString file = QFileInfo(paFileName).absoluteFilePath();
  QStringList files = Files();
  files.removeAll(file);
  files.prepend(file);
  Store(files.mid(0, kMaxCount));
}

void TRecentFiles::Store(const QStringList& paFiles) const { aSettings.setValue(kKey, paFiles); }
