#pragma once
// The file-open and file-save dialogs. A test scripts the names the user would choose.
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

class QWidget;

struct TFileDialogRequest
{
  bool IsSave = false;
  QString Filter;            // in Qt's form, "Soubor *.csv (*.csv)"
  QString DefaultSuffix;     // appended to a name typed without one
  QString ProposedFileName;  // shown as the file's name when the dialog opens
};

class TFileDialog
{
public:
  // The chosen file's full name, or none when the user cancelled. The save dialog asks
  // before it replaces an existing file (refused, the dialog opens again on that name); it
  // proposes no name, or on request the name last chosen in a save dialog by any command.
  static std::optional<QString> GetOpenFileName(QWidget* paParent, const QString& paFilter,
                                                const QString& paDefaultSuffix);
  static std::optional<QString> GetSaveFileName(QWidget* paParent, const QString& paFilter,
                                                const QString& paDefaultSuffix, bool paProposesLastName = false);

  // Test seam: while scripted, each dialog takes the next queued answer instead of showing
  // itself (an empty queue answers as a cancel) and records what it was asked. The question
  // about an existing file is a scripted message box (AskYesNo).
  static void SetScripted(bool paIsScripted);
  static void SetNextFileName(const QString& paFileName);
  static void SetNextCancel();
  static const QList<TFileDialogRequest>& Requests();
  static void ClearScript();
};

// The Czech texts of Qt's file dialog that Qt's own catalogue lacks (the type of a folder
// or a drive in the file list). Installed beside Qt's catalogue, it answers only those.
class TFileDialogTranslator : public QTranslator
{
public:
  using QTranslator::QTranslator;
  QString translate(const char* paContext, const char* paSourceText, const char* paDisambiguation = nullptr,
                    int paCount = -1) const override;
  bool isEmpty() const override { return false; }
};
