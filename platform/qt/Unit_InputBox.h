#pragma once
// The single-line input box. A test scripts the text the user would enter.
#include <QString>
#include <QStringList>

#include <optional>

class TInputBox
{
public:
  // The entered text, or none when the user cancelled. A carriage return in the prompt
  // breaks the line.
  static std::optional<QString> InputQuery(const QString& paCaption, const QString& paPrompt,
                                           const QString& paInitialText);

  // Test seam: while scripted, each box takes the next queued answer (an empty queue
  // answers as a cancel) and records its caption and prompt.
  static void SetScripted(bool paIsScripted);
  static void SetNextText(const QString& paText);
  static void SetNextCancel();
  static const QStringList& Captions();
  static const QStringList& Prompts();
  static void ClearScript();
};
