#pragma once
// The dialog of the public timetable's import: the file (CZPTT XML or a zip of them) or
// the folder to read, and the masses of the trains, which the timetable does not give. It
// closes with OK only when what it names exists.
#include <QCoreApplication>
#include <QDialog>

#include <cstdint>

class QLineEdit;
class QSpinBox;

class TDlgImportTimetable : public QDialog
{
  Q_DECLARE_TR_FUNCTIONS(TDlgImportTimetable)
public:
  // Opens on the source and the masses given: those of the last import.
  TDlgImportTimetable(QWidget* paOwner, const QString& paSourceName, std::int32_t paPassengerMass,
                      std::int32_t paFreightMass);

  QString SourceName() const;
  // Tonnes.
  std::int32_t PassengerMass() const;
  std::int32_t FreightMass() const;

  void done(int paResult) override;

private:
  void Button_FindTimetableClick();

  QLineEdit* LabeledEdit_Timetable = nullptr;
  QSpinBox* SpinEdit_PassengerMass = nullptr;
  QSpinBox* SpinEdit_FreightMass = nullptr;
};

inline const char* const kTimetableDoesNotExist =
    QT_TRANSLATE_NOOP("TDlgImportTimetable", "Zadaný soubor ani adresář neexistuje!");
