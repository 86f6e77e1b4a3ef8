/*
 * Saves the window layout through the QSettings object that the caller supplied. Store writes the
 * geometry and one key per named splitter or tab widget. Restore applies the geometry first and,
 * when that works, passes the window on to RestorePages, which can also be called by itself.
 */
#include "mainwindow/Unit_WindowSettings.h"

#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>

namespace {
const QString kGeometry = "Window/Geometry";
const QString kSplitters = "Window/Splitters/";
const QString kTabs = "Window/Tabs/";
}

void TWindowSettings::Store(const QWidget& paWindow) const
{
  aSettings.setValue(kGeometry, paWindow.saveGeometry());
  for (const QSplitter* splitter : paWindow.findChildren<QSplitter*>())
    if (!splitter->objectName().isEmpty())
      aSettings.setValue(kSplitters + splitter->objectName(), splitter->saveState());
  for (const QTabWidget* tabs : paWindow.findChildren<QTabWidget*>())
    if (!tabs->objectName().isEmpty())
      aSettings.setValue(kTabs + tabs->objectName(), tabs->currentIndex());
}

bool TWindowSettings::Restore(QWidget& paWindow) const
{
  // A missing key yields an empty byte array, which restoreGeometry rejects, so the splitters and
  // tabs are then left untouched.
  if (!paWindow.restoreGeometry(aSettings.value(kGeometry).toByteArray()))
    return false;
  RestorePages(paWindow);
  return true;
}

void TWindowSettings::RestorePages(QWidget& paPart) const
{
  for (QSplitter* splitter : paPart.findChildren<QSplitter*>())
    splitter->restoreState(aSettings.value(kSplitters + splitter->objectName()).toByteArray());
  for (QTabWidget* tabs : paPart.findChildren<QTabWidget*>()) {
    const QVariant index = aSettings.value(kTabs + tabs->objectName());
    // A stored index beyond the present tabs is ignored, and the current tab stays.
    if (index.isValid() && index.toInt() < tabs->count()) {
      const QSignalBlocker quiet(tabs);
      tabs->setCurrentIndex(index.toInt());
    }
  }
}
