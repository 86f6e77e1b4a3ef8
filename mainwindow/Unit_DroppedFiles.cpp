#include "mainwindow/Unit_DroppedFiles.h"

#include <QFileInfo>

namespace {
QString Suffix(const QString& paFile) { return QFileInfo(paFile).suffix().toLower(); }
}

TDroppedFiles ClassifyDroppedFiles(const QList<QUrl>& paUrls)
{
  QStringList files;
  for (const QUrl& url : paUrls) {
    if (!url.isLocalFile())
      return {};
    files.append(url.toLocalFile());
  }
  if (files.size() == 1) {
    const QString suffix = Suffix(files[0]);
    const TDroppedKind kind = suffix == "rovek" ? TDroppedKind::WorkingSet
                              : suffix == "csv" ? TDroppedKind::Trains
                              : suffix == "dat" ? TDroppedKind::RuleSet
                                                : TDroppedKind::None;
    return kind == TDroppedKind::None ? TDroppedFiles{} : TDroppedFiles{kind, files[0], {}};
  }
  if (files.size() == 2) {
    if (Suffix(files[0]) == "du")
      files.swapItemsAt(0, 1);
    if (Suffix(files[0]) == "db" && Suffix(files[1]) == "du")
      return {TDroppedKind::Network, files[0], files[1]};
  }
  return {};
}
