#pragma once
// The program's message boxes. Every box of ours goes through here, so that a test can
// run them without a screen: once scripted, a box is only recorded, not shown.
#include <QList>
#include <QString>
#include <QStringList>

// What a box says by its icon: a notice, a refusal or a check that failed, an error.
enum class TMessageKind { Information, Warning, Error, Question };

class TMessageBox
{
public:
  // An information box with the application's title as caption and an OK button.
  static void Show(const QString& paText);
  // A warning box: a command refused, an input that does not pass, a result that cannot be had.
  static void ShowWarning(const QString& paText);
  // The standard error box: what the desktop shows for an error that escaped a command.
  static void ShowError(const QString& paText);

  // Test seam: while scripted, boxes are recorded instead of shown.
  static void SetScripted(bool paIsScripted);
  static const QStringList& Shown();
  // The kinds of the boxes in Shown(), in the same order.
  static const QList<TMessageKind>& ShownKinds();
  static void ClearShown();
};

enum class TSaveChangesAnswer { Save, Discard, Cancel };

// The question whether to save changes first: "Uložit", "Neukládat", "Storno". While
// message boxes are scripted, the question is recorded with them and takes the next queued
// answer (none queued: Cancel).
TSaveChangesAnswer AskSaveChanges(const QString& paText);
void SetNextSaveChangesAnswer(TSaveChangesAnswer paAnswer);

// A question answered "Ano" or "Ne", "Ne" the default. While message boxes are scripted,
// the question is recorded with them and takes the next queued answer (none queued: no).
bool AskYesNo(const QString& paText);
void SetNextYesNoAnswer(bool paIsYes);

// Points the model's notices (the parser's and the evaluator's messages) at Show.
void RouteNoticesToMessageBox();
