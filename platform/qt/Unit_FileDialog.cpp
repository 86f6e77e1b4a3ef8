#include "platform/qt/Unit_FileDialog.h"

#include <QFileDialog>
#include <QList>

namespace {
bool gIsScripted = false;
QList<std::optional<QString>> gAnswers;
QList<TFileDialogRequest> gRequests;
QString gLastSaveFileName;

std::optional<QString> Ask(QWidget* paParent, const TFileDialogRequest& paRequest)
{
  if (gIsScripted) {
    gRequests.append(paRequest);
    return gAnswers.isEmpty() ? std::nullopt : gAnswers.takeFirst();
  }
  QFileDialog dialog(paParent);
  dialog.setAcceptMode(paRequest.IsSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(paRequest.IsSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(paRequest.Filter);
  dialog.setDefaultSuffix(paRequest.DefaultSuffix);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!paRequest.ProposedFileName.isEmpty())
    dialog.selectFile(paRequest.ProposedFileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().constFirst();
}
}

std::optional<QString> TFileDialog::GetOpenFileName(QWidget* paParent, const QString& paFilter,
                                                    const QString& paDefaultSuffix)
{
  return Ask(paParent, {false, paFilter, paDefaultSuffix, QString()});
}

std::optional<QString> TFileDialog::GetSaveFileName(QWidget* paParent, const QString& paFilter,
                                                    const QString& paDefaultSuffix, bool paProposesLastName)
{
  std::optional<QString> fileName =
      Ask(paParent, {true, paFilter, paDefaultSuffix, paProposesLastName ? gLastSaveFileName : QString()});
  if (fileName)
    gLastSaveFileName = *fileName;
  return fileName;
}

void TFileDialog::SetScripted(bool paIsScripted) { gIsScripted = paIsScripted; }

void TFileDialog::SetNextFileName(const QString& paFileName) { gAnswers.append(paFileName); }

void TFileDialog::SetNextCancel() { gAnswers.append(std::nullopt); }

const QList<TFileDialogRequest>& TFileDialog::Requests() { return gRequests; }

void TFileDialog::ClearScript()
{
  gAnswers.clear();
  gRequests.clear();
  gLastSaveFileName.clear();
}
