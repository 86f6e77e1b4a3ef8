#pragma once
// The distances dialog: the six distances a train travels without the network, with
// their row, column and grand totals as they stood when the dialog opened.
#include "dialogs/Unit_DialogParts.h"
#include "trains/Unit_TRoute.h"
#include "platform/Unit_FormatSettings.h"

#include <QCoreApplication>
#include <QDialog>

#include <array>
#include <memory>

class QLineEdit;

class TDlg_RouteWithoutNet : public TDialogFilledOnShow
{
  Q_DECLARE_TR_FUNCTIONS(TDlg_RouteWithoutNet)
public:
  TDlg_RouteWithoutNet(QWidget* paOwner, const TFormatSettings& paSettings);
  ~TDlg_RouteWithoutNet() override;

  // The route to edit; the dialog writes into it on OK and never frees it. Without one,
  // OK creates a new route for the caller to take.
  void SetRoute(TRouteWithoutNet* paRoute) { aRoute = paRoute; }
  TRouteWithoutNet* Route() const;
  std::unique_ptr<TRouteWithoutNet> TakeNewRoute() { return std::move(aNewRoute); }

  void done(int paResult) override;

private:
  void FormActivate() override;
  void ShowTotals();
  // The first field whose text is not a distance, or none.
  QLineEdit* FirstInvalidDistance() const;
  void StoreDistances();

  TFormatSettings aSettings;
  TRouteWithoutNet* aRoute = nullptr;
  std::unique_ptr<TRouteWithoutNet> aNewRoute;

  // LEE, LED, LCE, LCD, LRE, LRD: the editable fields, in tab order.
  std::array<QLineEdit*, 6> aDistanceEdits{};
  QLineEdit* Edit_LE = nullptr;
  QLineEdit* Edit_LC = nullptr;
  QLineEdit* Edit_LR = nullptr;
  QLineEdit* Edit_L_E = nullptr;
  QLineEdit* Edit_L_D = nullptr;
  QLineEdit* Edit_L = nullptr;
};

inline const char* const kDistanceNotValid =
    QT_TRANSLATE_NOOP("TDlg_RouteWithoutNet", "Vzdálenost musí být nezáporné číslo!");
