#pragma once
// The working sets used lately, newest first, kept in the user's settings.
#include <QStringList>

class QSettings;

class TRecentFiles
{
public:
  static constexpr int kMaxCount = 8;

  explicit TRecentFiles(QSettings& paSettings) : aSettings(paSettings) {}

  // The files that still exist; the others leave the list.
  QStringList Files() const;
  // Puts the file first, once.
  void Add(const QString& paFileName);

private:
  void Store(const QStringList& paFiles) const;

  QSettings& aSettings;
};
