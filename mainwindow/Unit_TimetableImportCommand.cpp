#include "mainwindow/Unit_TimetableImportCommand.h"

#include "dialogs/Unit_DlgImportTimetable.h"
#include "mainwindow/Unit_LoadNetCommand.h"
#include "mainwindow/Unit_TrainFileCommands.h"
#include "platform/Unit_Errors.h"
#include "platform/qt/Unit_MessageBox.h"
#include "trains/Unit_RoutePoints.h"
#include "workset/Unit_TimetableImport.h"
#include "workset/Unit_WorkingSetState.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
const char* const kSourceKey = "TimetableImport/Source";
const char* const kPassengerMassKey = "TimetableImport/PassengerMass";
const char* const kFreightMassKey = "TimetableImport/FreightMass";

// The outcome with every problem in a list the user can scroll, select and copy: a
// national timetable may leave thousands of locations out.
void ShowProblems(QWidget* paParent, const QString& paOutcome, const std::vector<std::string>& paProblems)
{
  QDialog dialog(paParent);
  dialog.setObjectName("DlgTimetableProblems");
  dialog.setWindowTitle(QCoreApplication::translate("TimetableImportCommand", "Importovat jízdní řád"));
  auto* memo = new QPlainTextEdit(&dialog);
  memo->setObjectName("Memo_Problems");
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lines;
  for (const std::string& problem : paProblems)
    lines.append(QString::fromStdString(problem));
  memo->setPlainText(lines.join('\n'));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  buttons->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("TimetableImportCommand", "Zavřít"));
  buttons->button(QDialogButtonBox::Close)->setObjectName("CloseBtn");
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(paOutcome + "\n\n" +
                     QCoreApplication::translate("TimetableImportCommand", "Nezavedeno (%1):").arg(paProblems.size()),
                 &dialog));
  layout->addWidget(memo);
  layout->addWidget(buttons);
  dialog.resize(720, 420);
  dialog.exec();
}
}

bool ImportTimetableTrains(QWidget* paParent, TWorkingState& paState)
{
  if (!IsNetworkLoaded(paState))
    return false;
  // The dialog opens as the user last left it: a timetable is imported again as it changes.
  QSettings settings;
  TDlgImportTimetable dialog(paParent, settings.value(kSourceKey).toString(),
                             settings.value(kPassengerMassKey, TTimetableMasses().Passenger).toInt(),
                             settings.value(kFreightMassKey, TTimetableMasses().Freight).toInt());
  if (dialog.exec() != QDialog::Accepted)
    return false;
  settings.setValue(kSourceKey, dialog.SourceName());
  settings.setValue(kPassengerMassKey, dialog.PassengerMass());
  settings.setValue(kFreightMassKey, dialog.FreightMass());
  const std::string source = dialog.SourceName().toStdString();
  const TTimetableMasses masses{dialog.PassengerMass(), dialog.FreightMass()};

  // The trains are made and laid aside, in a state of their own, and go in place at the end.
  TWorkingState imported;
  std::vector<std::string> problems;
  std::size_t paths = 0;
  try {
    if (!RunAsideCancellable(paParent,
                             {"ProgressDialog_ImportTimetable",
                              QCoreApplication::translate("TimetableImportCommand", "Importovat jízdní řád"),
                              QCoreApplication::translate("TimetableImportCommand", "Importuje se jízdní řád...")},
                             [&](std::stop_token paStop) {
                               TTimetableImport timetable =
                                   ImportTimetableFiles(source, TNetworkPoints(*paState.TrafficNet), masses, paStop);
                               problems = std::move(timetable.Problems);
                               paths = timetable.Paths;
                               RestoreTrainsOnNet(timetable.Trains, paState.TrafficNet.get(), paState.Configs,
                                                  paState.ActualConfig(), paState.Settings, imported, problems);
                               // The laying runs to its end; a cancel during it still discards it all.
                               if (paStop.stop_requested())
                                 throw ECancelled("");
                             }))
      return false;
  } catch (const ERovekError& e) {
    TMessageBox::ShowError(QCoreApplication::translate("TimetableImportCommand", "Jízdní řád nelze načíst.") + '\n' +
                           QString::fromStdString(e.what()));
    return false;
  }
  const std::size_t added = imported.TrainsOnNet.size();
  if (added > 0) {
    paState.NoteChanged();
    for (auto& train : imported.TrainsOnNet)
      paState.TrainsOnNet.push_back(std::move(train));
  }
  const QString outcome =
      QCoreApplication::translate("TimetableImportCommand", "Zavedeno vlaků: %1 z %2 cest.").arg(added).arg(paths);
  if (problems.empty())
    TMessageBox::Show(outcome);
  else
    ShowProblems(paParent, outcome, problems);
  return added > 0;
}
