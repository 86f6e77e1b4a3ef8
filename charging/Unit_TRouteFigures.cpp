#include "charging/Unit_TRouteFigures.h"

void AddSegmentToFigures(TRouteFigures& paFigures, char16_t paCategory, bool paElectrified, double paLength)
{
  double* basic = nullptr;
  double* category = nullptr;
  switch (paCategory) {
    case u'E':
      basic = paElectrified ? &paFigures.LEE : &paFigures.LED;
      category = &paFigures.LE;
      break;
    case u'C':
      basic = paElectrified ? &paFigures.LCE : &paFigures.LCD;
      category = &paFigures.LC;
      break;
    case u'R':
      basic = paElectrified ? &paFigures.LRE : &paFigures.LRD;
      category = &paFigures.LR;
      break;
    default: return;
  }
  *basic += paLength;
  *category += paLength;
  (paElectrified ? paFigures.L_E : paFigures.L_D) += paLength;
  paFigures.L += paLength;
}

std::array<double, 12> FiguresAsShown(const TRouteFigures& paFigures)
{
  const TRouteFigures& f = paFigures;
  return {f.LEE,
          f.LED,
          f.LE,
          f.LCE,
          f.LCD,
          f.LC,
          f.LRE,
          f.LRD,
          f.LR,
          f.LEE + f.LCE + f.LRE,
          f.LED + f.LCD + f.LRD,
          f.LEE + f.LCE + f.LRE + f.LED + f.LCD + f.LRD};
}
