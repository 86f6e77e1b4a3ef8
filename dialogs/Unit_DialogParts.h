#pragma once
// Parts that the dialogs share.
#include <QDialog>
#include <QFont>

class QLayout;
class QPushButton;

// A dialog that fills its fields once, when it first opens: a validation message or a
// nested dialog that takes the focus away and back must not undo the user's typing.
class TDialogFilledOnShow : public QDialog
{
public:
  using QDialog::QDialog;

protected:
  virtual void FormActivate() = 0;
  void showEvent(QShowEvent* paEvent) override;

private:
  bool aIsActivated = false;
};

// The application's font family at a size in pixels.
QFont PixelFont(int paPixelSize);

// A command button of the design size, wider where its caption needs it (a font wider
// than the design's), as the grid columns widen to their texts.
void FitButtonToCaption(QPushButton& paButton, QSize paDesignSize);

enum class TButtonsPlace { Right, Ends };

// "OK" (the default button, Enter) and "Storno" (Escape), both at the bottom right or at
// the two ends of the row. A click on them leaves the focus where it is, so that a field
// is checked by the dialog's OK rather than by losing the focus to the button.
QLayout* NewOkCancelButtons(QDialog& paDialog, TButtonsPlace paPlace = TButtonsPlace::Right,
                            const char* paOkName = "OKBtn");
