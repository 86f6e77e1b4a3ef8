// ROVEK 2: the styled build (ROVEK_STYLED_BUILD) and the plain build come from this file.
#include "mainwindow/Unit_FirstFrame.h"
#include "app/Unit_Startup.h"
#include "mainwindow/Unit_FormMain.h"
#include "platform/Unit_ProgramArguments.h"
#include "platform/qt/Unit_Application.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"
#include "platform/qt/Unit_SystemFormatSettings.h"
#include "platform/qt/Unit_Translation.h"

#ifdef ROVEK_STYLED_BUILD
#include "app/Unit_WindowStyle.h"
#endif

#include <QCommandLineParser>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
  ReportFailedWritesAsErrors();  // a save beyond the file-size limit is a failed save, told
  NameApplication();
  QCommandLineParser arguments;
  {
    // --help and --version answer here and end the program, before a display is needed.
    QCoreApplication reading(argc, argv);
    InstallTranslations(reading);
    arguments.setApplicationDescription(
        QCoreApplication::translate("main", "ROVEK: výpočet poplatků za použití železniční dopravní cesty"));
    arguments.addHelpOption();
    // Not Qt's version option: that prints the application name, which is the window title.
    const QCommandLineOption version({"v", "version"},
                                     QCoreApplication::translate("main", "Vypíše název a verzi programu."));
    arguments.addOption(version);
    arguments.addPositionalArgument("FILE.rovek",
                                    QCoreApplication::translate("main", "pracovní sada, která se otevře při spuštění"));
    if (!arguments.parse(QCoreApplication::arguments())) {
      std::fprintf(stderr, "%s: %s\n", ROVEK_PROGRAM, qPrintable(arguments.errorText()));
      return 2;  // a usage error, as rovek-cli's
    }
    if (arguments.isSet(version)) {
      std::printf("%s %s\n", ROVEK_PROGRAM, ROVEK_VERSION);
      return 0;
    }
    arguments.process(reading);  // --help and --help-all, as Qt prints them
  }
  TApplication application(argc, argv);
  try {
    LoadTranslations(application);
    UseProgramFont();
#ifdef ROVEK_STYLED_BUILD
    ApplyWindowStyle();
#endif
    RouteNoticesToMessageBox();
    TFormMain formMain(ReadSystemFormatSettings());
    // Reading the icon's pictures loads every image plugin installed: not worth a wait.
    formMain.SetFirstFrameHandler(UseProgramIcon);
    ExitAtFirstFrameIfAsked(formMain);
    formMain.show();
    if (!arguments.positionalArguments().isEmpty())
      RunGuarded([&] { formMain.OpenWorkingSet(arguments.positionalArguments().first()); });
    return QApplication::exec();
  } catch (const std::exception& error) {
    TMessageBox::ShowError(
        QCoreApplication::translate("main", "Došlo k chybě: %1").arg(QString::fromUtf8(error.what())));
    return 1;
  }
}
