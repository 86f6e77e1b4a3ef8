#pragma once
// The dialog that names the two exchange files of a network: points (*.db) and
// segments (*.du), and optionally the station categories of its points. It closes with OK
// only when the files it names exist.
#include <QCoreApplication>
#include <QDialog>

class QLineEdit;

class TDlgLoadNet : public QDialog
{
  Q_DECLARE_TR_FUNCTIONS(TDlgLoadNet)
public:
  explicit TDlgLoadNet(QWidget* paOwner);

  QString FileNameDB() const;
  QString FileNameDU() const;
  // Empty: none.
  QString FileNameStations() const;

  void done(int paResult) override;

private:
  void Button_FindDBClick();
  void Button_FindDUClick();
  void Button_FindStationsClick();
  void Browse(QLineEdit& paEdit, const QString& paFilter, const QString& paSuffix);

  QLineEdit* LabeledEdit_FindDB = nullptr;
  QLineEdit* LabeledEdit_FindDU = nullptr;
  QLineEdit* LabeledEdit_FindStations = nullptr;
};

inline const char* const kFileDoesNotExist = QT_TRANSLATE_NOOP("TDlgLoadNet", "Zadaný soubor neexistuje!");
