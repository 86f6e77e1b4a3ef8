#include "dialogs/Unit_DlgImportTimetable.h"

#include "dialogs/Unit_DialogParts.h"
#include "platform/qt/Unit_FileDialog.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// A train of 100,000 tonnes is no train; the bound keeps a slip of the keyboard out.
constexpr int kMaximumMass = 99999;

QSpinBox* NewMassEdit(QWidget* paParent, const char* paObjectName, std::int32_t paMass)
{
  auto* edit = new QSpinBox(paParent);
  edit->setObjectName(paObjectName);
  edit->setRange(1, kMaximumMass);
  edit->setValue(paMass);
  return edit;
}
}

TDlgImportTimetable::TDlgImportTimetable(QWidget* paOwner, const QString& paSourceName, std::int32_t paPassengerMass,
                                         std::int32_t paFreightMass)
    : QDialog(paOwner)
{
  setObjectName("DlgImportTimetable");
  setWindowTitle(tr("Importovat jízdní řád"));

  LabeledEdit_Timetable = new QLineEdit(this);
  LabeledEdit_Timetable->setObjectName("LabeledEdit_Timetable");
  LabeledEdit_Timetable->setMinimumWidth(360);
  LabeledEdit_Timetable->setText(paSourceName);
  auto* browse = new QPushButton(tr("&Procházet..."), this);
  browse->setObjectName("Button_FindTimetable");
  browse->setAutoDefault(false);
  connect(browse, &QPushButton::clicked, this, Guarded([this] { Button_FindTimetableClick(); }));
  auto* source = new QHBoxLayout;
  source->addWidget(LabeledEdit_Timetable);
  source->addWidget(browse);

  SpinEdit_PassengerMass = NewMassEdit(this, "SpinEdit_PassengerMass", paPassengerMass);
  SpinEdit_FreightMass = NewMassEdit(this, "SpinEdit_FreightMass", paFreightMass);
  auto* form = new QFormLayout;
  form->addRow(tr("&Jízdní řád CZPTT (soubor XML, archiv ZIP nebo adresář):"), source);
  // The timetable names the trains' paths, not what they weigh.
  form->addRow(tr("Hmotnost &osobního vlaku (t):"), SpinEdit_PassengerMass);
  form->addRow(tr("Hmotnost &nákladního vlaku (t):"), SpinEdit_FreightMass);
  static_cast<QLabel*>(form->labelForField(source))->setBuddy(LabeledEdit_Timetable);

  auto* note = new QLabel(tr("Hmotnosti vlaků jízdní řád neuvádí; po importu je lze u každého vlaku změnit."), this);
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addStretch();
  layout->addLayout(NewOkCancelButtons(*this));
}

QString TDlgImportTimetable::SourceName() const { return LabeledEdit_Timetable->text().trimmed(); }

std::int32_t TDlgImportTimetable::PassengerMass() const { return SpinEdit_PassengerMass->value(); }

std::int32_t TDlgImportTimetable::FreightMass() const { return SpinEdit_FreightMass->value(); }

void TDlgImportTimetable::Button_FindTimetableClick()
{
  if (const std::optional<QString> fileName =
          TFileDialog::GetOpenFileName(this, tr("Jízdní řád CZPTT (*.xml *.zip);;Všechny soubory (*)"), "xml"))
    LabeledEdit_Timetable->setText(QDir::toNativeSeparators(*fileName));
}

void TDlgImportTimetable::done(int paResult)
{
  if (paResult == QDialog::Accepted && (SourceName().isEmpty() || !QFileInfo::exists(SourceName()))) {
    TMessageBox::ShowWarning(tr(kTimetableDoesNotExist));
    LabeledEdit_Timetable->setFocus();
    return;
  }
  QDialog::done(paResult);
}
