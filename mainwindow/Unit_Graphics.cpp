#include "mainwindow/Unit_Graphics.h"

#include "trains/Unit_TRouteOnNet.h"

#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {
const QColor kYellow(255, 255, 0), kRed(255, 0, 0), kBlack(0, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 255),
    kLime(0, 255, 0), kMaroon(128, 0, 0), kFuchsia(255, 0, 255);

QColor CategoryColour(char16_t paCategory)
{
  switch (paCategory) {
    case u'E': return kRed;
    case u'C': return kBlack;
    case u'R': return kGreen;
    default: return kBlue;
  }
}

QPen NetworkPen(const TDataSegment& paSegment)
{
  QPen pen(CategoryColour(paSegment.Category()), 1, paSegment.Electrification() ? Qt::SolidLine : Qt::DotLine);
  return pen;
}

// Wide lines end and join round, as the map has always drawn them.
QPen WidePen(const QColor& paColour, int paWidth)
{
  return QPen(paColour, paWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An emphasised point's outline is wider than the circle: half the pen reaches past the
// centre on each side, so the circle shows as a disk of the outline's outer radius.
void DrawEmphasisedCircle(QPainter& paPainter, QPoint paCentre, int paSize, int paPenWidth, const QColor& paColour)
{
  const int radius = paSize / 3 + paPenWidth / 2;
  paPainter.setPen(Qt::NoPen);
  paPainter.setBrush(paColour);
  paPainter.drawEllipse(paCentre, radius, radius);
  paPainter.setBrush(Qt::NoBrush);
}

QPoint MapPosition(const TMapState& paMap, const TDataPoint& paPoint)
{
  return {NetToMapX(paMap, paPoint.XCoordinate()), NetToMapY(paMap, paPoint.YCoordinate())};
}

QLine MapLine(const TMapState& paMap, const TDataSegment& paSegment)
{
  return {MapPosition(paMap, *paSegment.DataPoint1()), MapPosition(paMap, *paSegment.DataPoint2())};
}

// The circle of a point: radius paSize div 3, in the current pen, no fill.
void DrawCircle(QPainter& paPainter, QPoint paCentre, int paSize)
{
  const int radius = paSize / 3;
  if (radius > 0)  // an empty bounding box draws nothing
    paPainter.drawEllipse(QRect(paCentre.x() - radius, paCentre.y() - radius, 2 * radius, 2 * radius));
}

// Names stand with their top-left corner right of and above the point.
QPoint LabelPosition(QPoint paCentre) { return paCentre + QPoint(4, -4); }

// The network rectangle under a rectangle of map pixels.
TNetRect NetRectOf(const TMapState& paMap, const TMapRect& paPixels)
{
  return {MapToNetX(paMap, paPixels.Left), MapToNetY(paMap, paPixels.Top), MapToNetX(paMap, paPixels.Right),
          MapToNetY(paMap, paPixels.Bottom)};
}

TMapRect Expanded(const TMapRect& paRect, int paLeft, int paTop, int paRight, int paBottom)
{
  return {paRect.Left - paLeft, paRect.Top - paTop, paRect.Right + paRight, paRect.Bottom + paBottom};
}

bool IsUserDefined(const TRouteOnNet* paRoute, const TDataPoint* paPoint)
{
  if (!paRoute)
    return false;
  const auto& points = paRoute->UserDefinedDataPointsOfRoute();
  return std::find(points.begin(), points.end(), paPoint) != points.end();
}
}

QFont MapFont(int paCellHeight, bool paIsBold)
{
  QFont font;
  font.setBold(paIsBold);
  int pixelSize = std::max(1, paCellHeight);
  font.setPixelSize(pixelSize);
  while (pixelSize > 1 && QFontMetrics(font).height() > paCellHeight)
    font.setPixelSize(--pixelSize);
  return font;
}

void TMapPainter::PrepareLabels(const TMapScene& paScene)
{
  if (aLabelsNet == &paScene.Net && aLabelsZoom == paScene.Map.MapZoomLevel)
    return;
  aLabelsNet = &paScene.Net;
  aLabelsZoom = paScene.Map.MapZoomLevel;
  aLabelFont = MapFont(aLabelsZoom, false);
  const int radius = aLabelsZoom / 3;
  aCircle = QImage(2 * radius + 2, 2 * radius + 2, QImage::Format_ARGB32_Premultiplied);
  aCircle.fill(Qt::transparent);
  QPainter circle(&aCircle);
  circle.setPen(QPen(kBlack, 1));
  DrawCircle(circle, {radius, radius}, aLabelsZoom);
  aLabels.clear();
  aLabels.reserve(paScene.Net.DataPoints().size());
  aWidestLabel = 0;
  for (const auto& point : paScene.Net.DataPoints()) {
    QTextLayout layout(QString::fromStdString(point->Name()), aLabelFont);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    aWidestLabel = std::max(aWidestLabel, static_cast<int>(line.naturalTextWidth()) + 1);
    aLabels.push_back(layout.glyphRuns());
  }
}

void TMapPainter::DrawMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  paWindow.fill(paScene.Background);
  PrepareLabels(paScene);

  QPainter painter(&paWindow);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(-map.MapOffset.X, -map.MapOffset.Y);
  // Nothing reaches past the edges of the map.
  painter.setClipRect(QRect(0, 0, map.BitmapWidth, map.BitmapHeight));
  painter.setBrush(Qt::NoBrush);
  const TMapRect visible{map.MapOffset.X, map.MapOffset.Y, map.MapOffset.X + paWindow.width(),
                         map.MapOffset.Y + paWindow.height()};

  if (paScene.Route) {
    painter.setPen(WidePen(kYellow, map.MapZoomLevel + 5));
    for (const TDataSegment* segment : paScene.Route->CompleteRouteOfSegments())
      painter.drawLine(MapLine(map, *segment));
  }
  DrawSegments(painter, paScene, visible);
  DrawOrdinaryPoints(painter, paScene, visible, paNearestPoint);
  DrawEmphasisedPoints(painter, paScene, paNearestPoint);
}

void TMapPainter::DrawSegments(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible)
{
  const auto& segments = paScene.Net.DataSegments();
  paScene.Index.SegmentsIn(NetRectOf(paScene.Map, Expanded(paVisible, 2, 2, 2, 2)), aVisible);
  // Runs of segments with the same pen go in one call; the order stays that of the list.
  std::vector<QLine> run;
  QPen runPen;
  auto flush = [&] {
    if (run.empty())
      return;
    paPainter.setPen(runPen);
    paPainter.drawLines(run.data(), static_cast<int>(run.size()));
    run.clear();
  };
  for (const std::int32_t index : aVisible) {
    const TDataSegment& segment = *segments[index];
    const QPen pen = NetworkPen(segment);
    if (pen != runPen) {
      flush();
      runPen = pen;
    }
    run.push_back(MapLine(paScene.Map, segment));
  }
  flush();
}

void TMapPainter::DrawOrdinaryPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible,
                                     int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  const int size = map.MapZoomLevel;
  const int reach = size / 3 + 1;
  const int labelHeight = paScene.IsNamesOfDataPointsShowed ? size + 4 : 0;
  const int labelWidth = paScene.IsNamesOfDataPointsShowed ? aWidestLabel + 4 : 0;
  paScene.Index.PointsIn(NetRectOf(map, Expanded(paVisible, reach + labelWidth, reach, reach, reach + labelHeight)),
                         aVisible);
  const QPoint circleOrigin(size / 3, size / 3);
  for (TLabelBatch& batch : aLabelBatches) {
    batch.GlyphIndexes.clear();
    batch.Positions.clear();
  }
  const auto& points = paScene.Net.DataPoints();
  for (const std::int32_t index : aVisible) {
    const TDataPoint* point = points[index].get();
    if (index == paNearestPoint || IsUserDefined(paScene.Route, point))
      continue;
    const QPoint centre = MapPosition(map, *point);
    if (size / 3 > 0)
      paPainter.drawImage(centre - circleOrigin, aCircle);
    if (paScene.IsNamesOfDataPointsShowed)
      AddLabel(aLabels[index], LabelPosition(centre));
  }
  // The names go over the circles; drawn one by one they would take most of the time.
  paPainter.setPen(kBlue);
  for (const TLabelBatch& batch : aLabelBatches) {
    if (batch.GlyphIndexes.isEmpty())
      continue;
    QGlyphRun run;
    run.setRawFont(batch.Font);
    run.setGlyphIndexes(batch.GlyphIndexes);
    run.setPositions(batch.Positions);
    paPainter.drawGlyphRun(QPointF(0, 0), run);
  }
}

void TMapPainter::AddLabel(const QList<QGlyphRun>& paLabel, QPoint paTopLeft)
{
  for (const QGlyphRun& run : paLabel) {
    auto batch = std::find_if(aLabelBatches.begin(), aLabelBatches.end(),
                              [&](const TLabelBatch& paBatch) { return paBatch.Font == run.rawFont(); });
    if (batch == aLabelBatches.end())
      batch = aLabelBatches.insert(aLabelBatches.end(), {run.rawFont(), {}, {}});
    batch->GlyphIndexes.append(run.glyphIndexes());
    for (const QPointF& position : run.positions())
      batch->Positions.append(position + paTopLeft);
  }
}

void TMapPainter::DrawEmphasisedPoints(QPainter& paPainter, const TMapScene& paScene, int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  const int size = map.MapZoomLevel + 2;
  const int penWidth = 2 * map.MapZoomLevel + 6;
  const QFont font = MapFont(3 * map.MapZoomLevel + 3, true);
  const int ascent = QFontMetrics(font).ascent();
  paPainter.setFont(font);
  auto draw = [&](const TDataPoint& paPoint, const QColor& paColour) {
    const QPoint centre = MapPosition(map, paPoint);
    DrawEmphasisedCircle(paPainter, centre, size, penWidth, paColour);
    paPainter.setPen(kMaroon);
    paPainter.drawText(LabelPosition(centre) + QPoint(0, ascent), QString::fromStdString(paPoint.Name()));
  };
  if (paNearestPoint >= 0)
    draw(*paScene.Net.DataPoints()[paNearestPoint], kLime);
  if (paScene.Route)
    for (const TDataPoint* point : paScene.Route->UserDefinedDataPointsOfRoute())
      draw(*point, kFuchsia);
}
