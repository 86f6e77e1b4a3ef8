#include "app/Unit_Startup.h"

#include "platform/qt/Unit_FileDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include <iostream>

void LoadCzechQtTranslations(QApplication& paApplication)
{
  // Installed first, so asked last: it only fills what Qt's catalogue lacks.
  QApplication::installTranslator(new TFileDialogTranslator(&paApplication));
  auto* translator = new QTranslator(&paApplication);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load("qtbase_cs", folder))
    QApplication::installTranslator(translator);
  else
    std::cerr << "Czech Qt translations not found in " << folder.toStdString() << "\n";
}

void UseProgramFont()
{
  QFont font = QFontDatabase::families().contains("Tahoma") ? QFont("Tahoma")
                                                            : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(12);
  QApplication::setFont(font);
}
