#pragma once
// The masked number fields of the price and coefficients dialogs: a fixed number of
// digit positions before and after the user's decimal separator, some of them required.
// Leaving a changed field that lacks a required digit tells the user and keeps the focus
// there; Escape brings back the text the field had when it got the focus. Entered from
// the keyboard or by the dialog's opening, a field selects its text; a click places the cursor.
// A digit with no place left (a third whole digit of a price, a fourth decimal) is refused
// with a beep rather than put into the next part; a number so typed is then refused as an
// invalid one when the field is left, until the user corrects it (deletes, retypes the
// whole text or presses Escape). A pasted number that does not fit is refused at once.
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <optional>
#include <vector>

// Digit positions: optional ones first, then the required ones, the separator, the
// decimals (all optional). Unfilled positions show as "_".
struct TNumberMask
{
  int OptionalDigits;
  int RequiredDigits;
  int Decimals;
};

// Prices from 0 to 99,99.
inline constexpr TNumberMask kPriceMask{1, 1, 2};
// Coefficients from 0 to 9,999.
inline constexpr TNumberMask kCoefficientMask{0, 1, 3};

inline const char* const kNumberNotValid = QT_TRANSLATE_NOOP(
    "TMaskEdit", "Špatně zadaná číselná hodnota!\nPoužijte klávesu ESC k navrácení do původního stavu.");

class TMaskEdit : public QLineEdit
{
  Q_DECLARE_TR_FUNCTIONS(TMaskEdit)
public:
  // The field starts with the whole number paInitialWhole and blank decimals.
  TMaskEdit(const TNumberMask& paMask, const TFormatSettings& paSettings, int paInitialWhole);

  // Shows the number with the mask's decimals.
  void SetNumber(double paValue);
  // Every required digit is there.
  bool IsComplete() const { return hasAcceptableInput(); }
  // The number shown; blank positions are ignored and blank decimals read as a whole
  // number. Throws EConvertError for an incomplete field.
  double Number() const;
  // Ends the user's typing: when a required digit is still missing, takes the focus
  // back, puts the cursor on that digit and tells the user (ValidateError).
  bool AcceptInput();

protected:
  void focusInEvent(QFocusEvent* paEvent) override;
  void focusOutEvent(QFocusEvent* paEvent) override;
  void showEvent(QShowEvent* paEvent) override;
  void keyPressEvent(QKeyEvent* paEvent) override;
  void contextMenuEvent(QContextMenuEvent* paEvent) override;

private:
  int IntegerWidth() const { return aMask.OptionalDigits + aMask.RequiredDigits; }
  int DecimalsStart() const { return IntegerWidth() + static_cast<int>(aSeparator.size()); }
  QString MaskedText(const QString& paWhole, const QString& paDecimals) const;
  // Moves the digits typed before the separator to its side, so that "7" in a two-digit
  // price is read as 7 rather than as a missing digit.
  void AlignWholeDigits();
  int FirstMissingPosition() const;
  void ValidateError();
  // Whether a digit typed now has a place of its own: not past the last decimal, nor right
  // after the last whole digit was typed (the separator key goes on to the decimals).
  bool HasPlaceForDigit(int paCursorAfterWholePart) const;
  // The clipboard's text as the field's number, or the validation message when it does not fit.
  void PasteNumber();

  TNumberMask aMask;
  QString aSeparator;
  QString aTextOnFocus;
  // Shown and not yet focused: the focus its window gives it on activation opens the dialog.
  bool aIsOpening = false;
  // A negative number read from a file, which the mask has no sign for: it is shown
  // without its sign and kept as it is until the user types into the field.
  std::optional<double> aNegativeNumber;
  // Where the cursor is left by the digit typed into the last whole position (-1: none
  // just typed): Qt would put the next digit into the decimals.
  int aCursorAfterWholePart = -1;
  // A digit was refused since the user last corrected the field: the number shown is not the one typed.
  bool aIsDigitRefused = false;
};

// Before a dialog stores its fields: the first field that does not accept its input, in
// the given order, shows the message and gets the focus. True when all accept it.
bool AcceptMaskEdits(const std::vector<TMaskEdit*>& paFields);
