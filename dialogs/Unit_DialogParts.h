#pragma once
// Parts that the rule-set dialogs share.
#include <QFont>

class QDialog;
class QLayout;

// The application's font family at a size in pixels.
QFont PixelFont(int paPixelSize);

// "OK" (the default button, Enter) and "Storno" (Escape) at the bottom right. A click on
// them leaves the focus where it is, so that a field is checked by the dialog's OK
// rather than by losing the focus to the button.
QLayout* NewOkCancelButtons(QDialog& paDialog);
