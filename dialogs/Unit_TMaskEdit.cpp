#include "dialogs/Unit_TMaskEdit.h"

#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {
constexpr QChar kBlank = u'_';

// Mask characters of Qt: "0" an optional digit, "9" a required one; the separator is
// escaped, whatever it is, so that it stands for itself.
QString QtInputMask(const TNumberMask& paMask, const QString& paSeparator)
{
  QString mask = QString(paMask.OptionalDigits, u'0') + QString(paMask.RequiredDigits, u'9');
  for (const QChar character : paSeparator)
    mask += u'\\' + QString(character);
  return mask + QString(paMask.Decimals, u'0') + ";" + kBlank;
}

bool IsKeyboardEntry(Qt::FocusReason paReason)
{
  return paReason == Qt::TabFocusReason || paReason == Qt::BacktabFocusReason || paReason == Qt::ShortcutFocusReason;
}

bool IsDigit(const QString& paTyped) { return paTyped.size() == 1 && paTyped[0].isDigit(); }

bool IsCorrection(const QKeyEvent& paEvent)
{
  return paEvent.key() == Qt::Key_Backspace || paEvent.key() == Qt::Key_Delete || paEvent.matches(QKeySequence::Cut);
}

bool IsLeavingReason(Qt::FocusReason paReason)
{
  // Not when another window (a message box, say) takes the focus for a while.
  return paReason == Qt::TabFocusReason || paReason == Qt::BacktabFocusReason || paReason == Qt::MouseFocusReason ||
         paReason == Qt::ShortcutFocusReason || paReason == Qt::OtherFocusReason;
}
}

TMaskEdit::TMaskEdit(const TNumberMask& paMask, const TFormatSettings& paSettings, int paInitialWhole)
    : aMask(paMask), aSeparator(QString::fromStdString(paSettings.DecimalSeparator))
{
  setInputMask(QtInputMask(aMask, aSeparator));
  setText(MaskedText(QString::number(paInitialWhole), QString()));
  connect(this, &QLineEdit::textEdited, this, Guarded([this] { aNegativeNumber.reset(); }));
}

QString TMaskEdit::MaskedText(const QString& paWhole, const QString& paDecimals) const
{
  return QString(std::max<qsizetype>(0, IntegerWidth() - paWhole.size()), kBlank) + paWhole + aSeparator +
         paDecimals.leftJustified(aMask.Decimals, kBlank);
}

void TMaskEdit::SetNumber(double paValue)
{
  aNegativeNumber.reset();
  aIsDigitRefused = false;
  if (paValue < 0)
    aNegativeNumber = paValue;
  const QString text =
      QString::fromStdString(FormatFixedFiveDigits(std::fabs(paValue), aMask.Decimals, aSeparator.toStdString()));
  const qsizetype separator = text.indexOf(aSeparator);
  const QString whole = text.left(separator);
  // A number read from a file may be larger than the dialogs let one type: the field
  // grows for it, so that it is shown, and stored again, as it is rather than cut.
  if (whole.size() > IntegerWidth()) {
    aMask.OptionalDigits += static_cast<int>(whole.size()) - IntegerWidth();
    setInputMask(QtInputMask(aMask, aSeparator));
  }
  setText(MaskedText(whole, text.mid(separator + aSeparator.size())));
}

double TMaskEdit::Number() const
{
  if (aNegativeNumber)
    return *aNegativeNumber;
  QString number = text();
  number.remove(u' ');
  number.remove(kBlank);
  if (number.endsWith(aSeparator))
    number.chop(aSeparator.size());
  return StrToFloat(number.toStdString(), aSeparator.toStdString());
}

void TMaskEdit::AlignWholeDigits()
{
  const QString shown = displayText();
  QString whole;
  for (const QChar character : shown.left(IntegerWidth()))
    if (character.isDigit())
      whole += character;
  const QString aligned = MaskedText(whole, shown.mid(DecimalsStart(), aMask.Decimals));
  if (aligned != shown) {
    setText(aligned);
    setModified(true);
  }
}

int TMaskEdit::FirstMissingPosition() const
{
  const QString shown = displayText();
  for (int position = aMask.OptionalDigits; position < IntegerWidth(); ++position)
    if (shown.at(position) == kBlank)
      return position;
  return 0;
}

bool TMaskEdit::AcceptInput()
{
  if (isModified())
    AlignWholeDigits();
  if (IsComplete() && !aIsDigitRefused)
    return true;
  ValidateError();
  return false;
}

void TMaskEdit::ValidateError()
{
  setFocus(Qt::OtherFocusReason);
  setCursorPosition(FirstMissingPosition());
  TMessageBox::ShowWarning(tr(kNumberNotValid));
}

void TMaskEdit::focusInEvent(QFocusEvent* paEvent)
{
  // A field sent back after a failed check keeps the text it had before the change.
  if (!isModified())
    aTextOnFocus = displayText();
  QLineEdit::focusInEvent(paEvent);
  // Entered from the keyboard or by the dialog's opening, the whole text is selected, so
  // that typing replaces the value. Qt's masked edit would leave the cursor at the first
  // position, where typed digits merge with the old ones, or on opening at the end, where
  // nothing can be typed. A click keeps the cursor where it points; a window that becomes
  // active again (after a message) keeps it where it was.
  const bool isOpening = std::exchange(aIsOpening, false) && paEvent->reason() == Qt::ActiveWindowFocusReason;
  if (isOpening || IsKeyboardEntry(paEvent->reason()))
    selectAll();
}

void TMaskEdit::showEvent(QShowEvent* paEvent)
{
  QLineEdit::showEvent(paEvent);
  aIsOpening = true;
}

void TMaskEdit::focusOutEvent(QFocusEvent* paEvent)
{
  QLineEdit::focusOutEvent(paEvent);
  if (!IsLeavingReason(paEvent->reason()) || !isModified())
    return;
  // Accepted, the text becomes the one that Escape brings back next time.
  if (AcceptInput())
    setModified(false);
}

bool TMaskEdit::HasPlaceForDigit(int paCursorAfterWholePart) const
{
  return hasSelectedText() || (cursorPosition() != paCursorAfterWholePart && cursorPosition() < displayText().size());
}

void TMaskEdit::keyPressEvent(QKeyEvent* paEvent)
{
  const int cursorAfterWholePart = std::exchange(aCursorAfterWholePart, -1);
  if (paEvent->key() == Qt::Key_Escape && isModified()) {
    setText(aTextOnFocus);
    aIsDigitRefused = false;
    paEvent->accept();
    return;
  }
  if (paEvent->matches(QKeySequence::Paste)) {
    PasteNumber();
    paEvent->accept();
    return;
  }
  // Either separator key, or the user's own, ends the whole part and goes to the decimals.
  const QString typed = paEvent->text();
  if (!typed.isEmpty() && (typed == aSeparator || typed == "," || typed == ".") && cursorPosition() < DecimalsStart()) {
    AlignWholeDigits();
    setCursorPosition(DecimalsStart());
    paEvent->accept();
    return;
  }
  if (!IsDigit(typed)) {
    if (IsCorrection(*paEvent))
      aIsDigitRefused = false;
    QLineEdit::keyPressEvent(paEvent);
    return;
  }
  if (!HasPlaceForDigit(cursorAfterWholePart)) {
    aCursorAfterWholePart = cursorAfterWholePart;  // the next digit has no place either
    aIsDigitRefused = true;
    QApplication::beep();
    paEvent->accept();
    return;
  }
  if (hasSelectedText())
    aIsDigitRefused = false;  // a new number begins
  const int position = hasSelectedText() ? selectionStart() : cursorPosition();
  QLineEdit::keyPressEvent(paEvent);
  if (position == IntegerWidth() - 1)
    aCursorAfterWholePart = cursorPosition();
}

void TMaskEdit::PasteNumber()
{
  // Digits, with either separator or the user's own before the decimals.
  QString pasted = QApplication::clipboard()->text().trimmed();
  pasted.replace(aSeparator, ",").replace(u'.', u',');
  const QStringList parts = pasted.split(u',');
  const QString whole = parts[0];
  const QString decimals = parts.value(1);
  const auto isDigits = [](const QString& paText) {
    return std::all_of(paText.begin(), paText.end(), [](QChar paCharacter) { return paCharacter.isDigit(); });
  };
  if (pasted.isEmpty() || parts.size() > 2 || !isDigits(whole) || !isDigits(decimals) ||
      whole.size() > IntegerWidth() || decimals.size() > aMask.Decimals) {
    ValidateError();
    return;
  }
  aNegativeNumber.reset();
  aIsDigitRefused = false;
  setText(MaskedText(whole, decimals));
  setModified(true);
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* paEvent)
{
  // The menu's "Paste" pastes as the keys do.
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
    paste->disconnect();
    connect(paste, &QAction::triggered, this, Guarded([this] { PasteNumber(); }));
  }
  menu->exec(paEvent->globalPos());
}

bool AcceptMaskEdits(const std::vector<TMaskEdit*>& paFields)
{
  for (TMaskEdit* field : paFields)
    if (!field->AcceptInput())
      return false;
  return true;
}
