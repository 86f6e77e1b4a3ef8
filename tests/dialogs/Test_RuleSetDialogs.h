#pragma once
// The rule-set, price and coefficients dialogs on their own, driven through their widgets.
#include <QObject>

class TestMaskedFields : public QObject
{
  Q_OBJECT
private slots:
  void pricesOf2013AreShownAndKeptWhenConfirmed();
  void withoutObjectsOkBuildsThemFromTheInitialTexts();
  void typedTextIsReadAsTheNumberMeant_data();
  void typedTextIsReadAsTheNumberMeant();
  void digitWithoutAPlaceIsRefused_data();
  void digitWithoutAPlaceIsRefused();
  void pastedNumberMustFit_data();
  void pastedNumberMustFit();
  void leavingWithoutARequiredDigit_data();
  void leavingWithoutARequiredDigit();
  void okWhileADigitIsMissingStoresNothing();
  void stornoAndEscapeChangeNothing();
  void anotherDecimalSeparatorIsShownAndRead();
  void numbersLargerThanTheMaskAreShownAndKept();
  void enteringAFieldByKeyboardOrOpeningSelectsItsValue_data();
  void enteringAFieldByKeyboardOrOpeningSelectsItsValue();
  void aClickPlacesTheCursorWhereClicked();
};

class TestDlgConfig : public QObject
{
  Q_OBJECT
private slots:
  void opensWithTheRuleSetsValues();
  void newRuleSetThroughTheNestedDialogsInTheValidationOrder();
  void taxRate_data();
  void taxRate();
  void taxRateOutsideItsRangeIsRefused_data();
  void taxRateOutsideItsRangeIsRefused();
  void stornoKeepsWhatTheNestedDialogsStored();
  void aFormulaThatFailedToParseCountsAsNone();
};

class TestDlgRuleSetTerms : public QObject
{
  Q_OBJECT
private slots:
  void editsEveryItemByKeyboard();
  void badInputChangesNothing_data();
  void badInputChangesNothing();
};
