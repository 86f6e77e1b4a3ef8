#include "dialogs/Unit_TMaskEdit.h"

#include "platform/Unit_NumberText.h"
#include "platform/qt/Unit_GuardedHandler.h"
#include "platform/qt/Unit_MessageBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <cmath>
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
  if (IsComplete())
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

void TMaskEdit::keyPressEvent(QKeyEvent* paEvent)
{
  if (paEvent->key() == Qt::Key_Escape && isModified()) {
    setText(aTextOnFocus);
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
  QLineEdit::keyPressEvent(paEvent);
}

bool AcceptMaskEdits(const std::vector<TMaskEdit*>& paFields)
{
  for (TMaskEdit* field : paFields)
    if (!field->AcceptInput())
      return false;
  return true;
}
