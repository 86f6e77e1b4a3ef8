#pragma once
// The map picture: segments coloured by line category, dotted where not electrified,
// points with their names, the current route underlaid in yellow, the hovered point and
// the route's points emphasised. Only the window the view shows is drawn; the spatial
// index tells what lies in it.
#include "mainwindow/Unit_MapGeometry.h"
#include "mainwindow/Unit_MapSpatialIndex.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QGlyphRun>
#include <QRawFont>

#include <vector>

class QPainter;
class TRouteOnNet;

struct TMapScene
{
  const TTrafficNet& Net;
  const TMapSpatialIndex& Index;
  const TMapState& Map;
  // The current train's route, or none.
  const TRouteOnNet* Route;
  // Whether ordinary points show their names; emphasised ones always do.
  bool IsNamesOfDataPointsShowed;
  QColor Background;
};

class TMapPainter
{
public:
  // Draws the map as the view shows it: paWindow's size, the map's pixel at the map offset
  // in its top-left corner, the background colour around the map. paNearestPoint is a
  // position in DataPoints, or -1.
  void DrawMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint);


private:
  // The ordinary points' names, laid out once per network and zoom level.
  void PrepareLabels(const TMapScene& paScene);
  void DrawSegments(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible);
  void DrawOrdinaryPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible,
                          int paNearestPoint);
  void AddLabel(const QList<QGlyphRun>& paLabel, QPoint paTopLeft);
  void DrawEmphasisedPoints(QPainter& paPainter, const TMapScene& paScene, int paNearestPoint);

  const TTrafficNet* aLabelsNet = nullptr;
  int aLabelsZoom = 0;
  QFont aLabelFont;
  // An ordinary point's circle, drawn once per zoom level and stamped at every point.
  QImage aCircle;
  // Per point, the glyphs of its name placed from the name's top-left corner.
  std::vector<QList<QGlyphRun>> aLabels;
  int aWidestLabel = 0;
  // The names to draw, gathered per font, so that one call draws them all.
  struct TLabelBatch
  {
    QRawFont Font;
    QList<quint32> GlyphIndexes;
    QList<QPointF> Positions;
  };
  std::vector<TLabelBatch> aLabelBatches;
  std::vector<std::int32_t> aVisible;
};

// A font whose cells are at most paCellHeight pixels high.
QFont MapFont(int paCellHeight, bool paIsBold);
