#pragma once
// A captioned group of radio buttons chosen by index. The click handler runs only for
// the user's choice, never for a choice set by the program.
#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;

class TRadioGroup : public QGroupBox
{
public:
  TRadioGroup(const QString& paObjectName, const QString& paCaption, const QStringList& paItems, int paColumns,
              QWidget* paParent);

  int ItemIndex() const;
  void SetItemIndex(int paIndex);
  QWidget* Item(int paIndex) const;
  void SetClickHandler(std::function<void()> paHandler) { aClick = std::move(paHandler); }

private:
  QButtonGroup* aButtons;
  std::function<void()> aClick;
};
