#pragma once
// What a drop of files on the main window means: the working set, train file, rule-set file
// or pair of exchange files that one of the window's commands would open, named by suffix.
#include <QList>
#include <QString>
#include <QUrl>

enum class TDroppedKind { None, WorkingSet, Trains, RuleSet, Network };

struct TDroppedFiles
{
  TDroppedKind Kind = TDroppedKind::None;
  // The file; for a network the points file (*.db).
  QString File;
  // For a network the segments file (*.du).
  QString SegmentsFile;
};

// One local *.rovek, *.csv or *.dat, or a *.db with a *.du in either order (suffixes in any
// case); anything else, a remote file among them, is no drop the window takes.
TDroppedFiles ClassifyDroppedFiles(const QList<QUrl>& paUrls);
