#include "widgets/Unit_RadioGroup.h"

#include "platform/qt/Unit_GuardedHandler.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& paObjectName, const QString& paCaption, const QStringList& paItems,
                         int paColumns, QWidget* paParent)
    : QGroupBox(paCaption, paParent), aButtons(new QButtonGroup(this))
{
  setObjectName(paObjectName);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 2, 6, 2);
  for (int i = 0; i < paItems.size(); ++i) {
    auto* button = new QRadioButton(paItems[i], this);
    button->setObjectName(paObjectName + "_" + QString::number(i));
    aButtons->addButton(button, i);
    layout->addWidget(button, i / paColumns, i % paColumns);
  }
  SetItemIndex(0);
  connect(aButtons, &QButtonGroup::idClicked, this, Guarded([this] {
            if (aClick)
              aClick();
          }));
}

int TRadioGroup::ItemIndex() const { return aButtons->checkedId(); }

void TRadioGroup::SetItemIndex(int paIndex)
{
  if (QAbstractButton* button = aButtons->button(paIndex))
    button->setChecked(true);
}

QWidget* TRadioGroup::Item(int paIndex) const { return aButtons->button(paIndex); }
