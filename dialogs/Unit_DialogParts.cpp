#include "dialogs/Unit_DialogParts.h"

#include "platform/qt/Unit_GuardedHandler.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace {
// The room a button's style leaves round its caption, at the least.
constexpr int kCaptionMargins = 20;
}

void TDialogFilledOnShow::showEvent(QShowEvent* paEvent)
{
  QDialog::showEvent(paEvent);
  if (!aIsActivated) {
    aIsActivated = true;
    RunGuarded([this] { FormActivate(); });
  }
}

QFont PixelFont(int paPixelSize)
{
  QFont font = QApplication::font();
  font.setPixelSize(paPixelSize);
  return font;
}

QLayout* NewOkCancelButtons(QDialog& paDialog, TButtonsPlace paPlace, const char* paOkName)
{
  auto* okButton = new QPushButton(QCoreApplication::translate("DialogParts", "OK"));
  okButton->setObjectName(paOkName);
  okButton->setDefault(true);
  okButton->setFocusPolicy(Qt::TabFocus);
  QObject::connect(okButton, &QPushButton::clicked, &paDialog, Guarded([dialog = &paDialog] { dialog->accept(); }));
  auto* cancelButton = new QPushButton(QCoreApplication::translate("DialogParts", "Storno"));
  cancelButton->setObjectName("CancelBtn");
  cancelButton->setFocusPolicy(Qt::TabFocus);
  QObject::connect(cancelButton, &QPushButton::clicked, &paDialog, Guarded([dialog = &paDialog] { dialog->reject(); }));
  auto* buttons = new QHBoxLayout;
  if (paPlace == TButtonsPlace::Right)
    buttons->addStretch();
  buttons->addWidget(okButton);
  if (paPlace == TButtonsPlace::Ends)
    buttons->addStretch();
  buttons->addWidget(cancelButton);
  return buttons;
}

void FitButtonToCaption(QPushButton& paButton, QSize paDesignSize)
{
  const int captionWidth = paButton.fontMetrics().horizontalAdvance(paButton.text()) + kCaptionMargins;
  paButton.setMinimumSize(std::max({paDesignSize.width(), captionWidth, paButton.sizeHint().width()}),
                          paDesignSize.height());
}
