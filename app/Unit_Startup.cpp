#include "app/Unit_Startup.h"

#include "platform/qt/Unit_FileDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <iostream>

void NameApplication()
{
  QApplication::setApplicationName("ROVEK v2.0");  // also the title of every message box
  QApplication::setOrganizationName("ROVEK");
  QApplication::setApplicationVersion(ROVEK_VERSION);
  QApplication::setDesktopFileName("cz.rovek.Rovek2");
}

void UseProgramIcon()
{
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/icons/cz.rovek.Rovek2-%1.png").arg(size));
  QApplication::setWindowIcon(icon);
}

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
