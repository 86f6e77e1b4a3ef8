#pragma once
// The program's message boxes. Every box of ours goes through here, so that a test can
// run them without a screen: once scripted, a box is only recorded, not shown.
#include <QString>
#include <QStringList>

class TMessageBox
{
public:
  // An information box with the application's title as caption and an OK button.
  static void Show(const QString& paText);
  // The standard error box: what the desktop shows for an error that escaped a command.
  static void ShowError(const QString& paText);

  // Test seam: while scripted, boxes are recorded instead of shown.
  static void SetScripted(bool paIsScripted);
  static const QStringList& Shown();
  static void ClearShown();
};

enum class TSaveChangesAnswer { Save, Discard, Cancel };

// The question whether to save changes first: "Uložit", "Neukládat", "Storno". While
// message boxes are scripted, the question is recorded with them and takes the next queued
// answer (none queued: Cancel).
TSaveChangesAnswer AskSaveChanges(const QString& paText);
void SetNextSaveChangesAnswer(TSaveChangesAnswer paAnswer);

// Points the model's notices (the parser's and the evaluator's messages) at Show.
void RouteNoticesToMessageBox();
