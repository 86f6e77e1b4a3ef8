#include "mapview/Unit_MapPainter.h"

#include "trains/Unit_TRouteOnNet.h"

#include <QFontMetrics>
#include <QLine>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cstring>
#include <unordered_map>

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

TMapRect Intersection(const TMapRect& paA, const TMapRect& paB)
{
  return {std::max(paA.Left, paB.Left), std::max(paA.Top, paB.Top), std::min(paA.Right, paB.Right),
          std::min(paA.Bottom, paB.Bottom)};
}

// What a picture of the size shows of the map, in map pixels.
TMapRect VisibleRect(const TMapState& paMap, QSize paSize)
{
  return {paMap.MapOffset.X, paMap.MapOffset.Y, paMap.MapOffset.X + paSize.width(),
          paMap.MapOffset.Y + paSize.height()};
}

// Copies the pixels of a rectangle between two images of the same size and format.
void CopyPixels(const QImage& paFrom, QImage& paTo, const QRect& paRect)
{
  const int bytesPerPixel = paTo.depth() / 8;
  uchar* to = paTo.bits();
  const uchar* from = paFrom.constBits();
  for (int y = paRect.top(); y <= paRect.bottom(); ++y)
    std::memcpy(to + y * paTo.bytesPerLine() + paRect.left() * bytesPerPixel,
                from + y * paFrom.bytesPerLine() + paRect.left() * bytesPerPixel,
                static_cast<std::size_t>(paRect.width()) * bytesPerPixel);
}

// A device rectangle of a picture drawn at its device pixel ratio, from a logical one.
QRect DeviceRect(const QImage& paImage, const QRect& paLogical)
{
  const qreal ratio = paImage.devicePixelRatio();
  return QRectF(paLogical.topLeft() * ratio, paLogical.size() * ratio).toAlignedRect() & paImage.rect();
}

QSize LogicalSize(const QImage& paImage) { return paImage.deviceIndependentSize().toSize(); }

// A name that several points share is told apart by the point's number beside it.
std::vector<QString> LabelTexts(const TTrafficNet& paNet)
{
  std::unordered_map<std::string, int> counts;
  for (const auto& point : paNet.DataPoints())
    ++counts[std::string(point.Name())];
  std::vector<QString> texts;
  texts.reserve(paNet.DataPoints().size());
  for (const auto& point : paNet.DataPoints()) {
    QString text = QString::fromStdString(std::string(point.Name()));
    if (counts[std::string(point.Name())] > 1)
      text += QString(" (%1-%2)").arg(point.Number()).arg(static_cast<int>(point.DistrictCode()), 2, 10, QChar('0'));
    texts.push_back(text);
  }
  return texts;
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

void TMapPainter::PrepareLabels(const TMapScene& paScene, qreal paRatio)
{
  // By generation: a network loaded where a freed one was must not take its names.
  if (aLabelsNetGeneration == paScene.Net.Generation() && aLabelsZoom == paScene.Map.MapZoomLevel &&
      aLabelsRatio == paRatio)
    return;
  if (aLabelsNetGeneration != paScene.Net.Generation())
    aLabelTexts = LabelTexts(paScene.Net);
  aLabelsNetGeneration = paScene.Net.Generation();
  aLabelsZoom = paScene.Map.MapZoomLevel;
  aLabelsRatio = paRatio;
  aLabelFont = MapFont(aLabelsZoom, false);
  const int radius = aLabelsZoom / 3;
  // Stamped at the picture's own resolution, so that it stays a circle on a dense screen.
  aCircle = QImage(QSize(2 * radius + 2, 2 * radius + 2) * paRatio, QImage::Format_ARGB32_Premultiplied);
  aCircle.setDevicePixelRatio(paRatio);
  aCircle.fill(Qt::transparent);
  QPainter circle(&aCircle);
  circle.setPen(QPen(kBlack, 1));
  DrawCircle(circle, {radius, radius}, aLabelsZoom);
  aLabels.clear();
  aLabels.reserve(paScene.Net.DataPoints().size());
  aWidestLabel = 0;
  for (const QString& text : aLabelTexts) {
    QTextLayout layout(text, aLabelFont);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    aWidestLabel = std::max(aWidestLabel, static_cast<int>(line.naturalTextWidth()) + 1);
    aLabels.push_back(layout.glyphRuns());
  }
}

void TMapPainter::SetUpPainter(QPainter& paPainter, const TMapState& paMap)
{
  paPainter.setRenderHint(QPainter::Antialiasing, false);
  paPainter.translate(-paMap.MapOffset.X, -paMap.MapOffset.Y);
  // Nothing reaches past the edges of the map.
  paPainter.setClipRect(QRect(0, 0, paMap.BitmapWidth, paMap.BitmapHeight));
  paPainter.setBrush(Qt::NoBrush);
}

void TMapPainter::DrawMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  PrepareLabels(paScene, paWindow.devicePixelRatio());
  const TMapRect visible = VisibleRect(map, LogicalSize(paWindow));
  // The lines are drawn aside and kept, so that a hover can draw points over them again.
  if (aLines.size() != paWindow.size() || aLines.format() != paWindow.format())
    aLines = QImage(paWindow.size(), paWindow.format());
  aLines.setDevicePixelRatio(paWindow.devicePixelRatio());
  aLines.fill(paScene.Background);
  {
    QPainter painter(&aLines);
    SetUpPainter(painter, map);
    DrawLines(painter, paScene, visible);
  }
  CopyPixels(aLines, paWindow, paWindow.rect());
  {
    QPainter painter(&paWindow);
    SetUpPainter(painter, map);
    DrawPoints(painter, paScene, visible, paNearestPoint);
  }
  aDrawn = SceneOf(paWindow, paScene, paNearestPoint);
}

void TMapPainter::DrawPicture(QPainter& paPainter, QSize paSize, const TMapScene& paScene)
{
  PrepareLabels(paScene, paPainter.device()->devicePixelRatio());
  const TMapRect visible = VisibleRect(paScene.Map, paSize);
  paPainter.save();
  paPainter.fillRect(QRect(QPoint(0, 0), paSize), paScene.Background);
  SetUpPainter(paPainter, paScene.Map);
  DrawLines(paPainter, paScene, visible);
  DrawPoints(paPainter, paScene, visible, -1);
  paPainter.restore();
}

void TMapPainter::DrawLines(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible)
{
  const TMapState& map = paScene.Map;
  if (paScene.Route) {
    paPainter.setPen(WidePen(kYellow, map.MapZoomLevel + 5));
    for (const TDataSegment* segment : paScene.Route->CompleteRouteOfSegments())
      paPainter.drawLine(MapLine(map, *segment));
  }
  DrawSegments(paPainter, paScene, paVisible);
}

void TMapPainter::DrawPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible,
                             int paNearestPoint)
{
  DrawOrdinaryPoints(paPainter, paScene, paVisible, paNearestPoint);
  DrawEmphasisedPoints(paPainter, paScene, paNearestPoint);
}

TMapPainter::TDrawnScene TMapPainter::SceneOf(const QImage& paWindow, const TMapScene& paScene,
                                              int paNearestPoint) const
{
  TDrawnScene scene{&paScene.Net,
                    paScene.Net.Generation(),
                    paScene.Map,
                    paScene.Route,
                    {},
                    {},
                    paScene.IsNamesOfDataPointsShowed,
                    paScene.Background,
                    paWindow.size(),
                    paWindow.cacheKey(),
                    paNearestPoint};
  if (paScene.Route) {
    scene.RouteSegments = paScene.Route->CompleteRouteOfSegments();
    scene.RoutePoints = paScene.Route->UserDefinedDataPointsOfRoute();
  }
  return scene;
}

QRegion TMapPainter::UpdateMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint)
{
  const TRouteOnNet* route = paScene.Route;
  const bool isSameScene = aDrawn.Net == &paScene.Net && aDrawn.NetGeneration == paScene.Net.Generation() &&
                           aDrawn.Map == paScene.Map && aDrawn.Route == route &&
                           (!route || (aDrawn.RouteSegments == route->CompleteRouteOfSegments() &&
                                       aDrawn.RoutePoints == route->UserDefinedDataPointsOfRoute())) &&
                           aDrawn.IsNamesOfDataPointsShowed == paScene.IsNamesOfDataPointsShowed &&
                           aDrawn.Background == paScene.Background && aDrawn.Size == paWindow.size() &&
                           aDrawn.WindowKey == paWindow.cacheKey() && aLines.size() == paWindow.size() &&
                           aLines.devicePixelRatio() == paWindow.devicePixelRatio();
  if (!isSameScene) {
    DrawMap(paWindow, paScene, paNearestPoint);
    return QRegion(paWindow.rect());
  }
  QRegion changed;
  if (paNearestPoint == aDrawn.NearestPoint)
    return changed;
  for (const int point : {aDrawn.NearestPoint, paNearestPoint}) {
    if (point < 0)
      continue;
    const QRect area = AreaOf(paScene, point) & QRect(QPoint(0, 0), LogicalSize(paWindow));
    RedrawArea(paWindow, paScene, paNearestPoint, area);
    changed += area;
  }
  aDrawn.NearestPoint = paNearestPoint;
  aDrawn.WindowKey = paWindow.cacheKey();
  return changed;
}

QRect TMapPainter::AreaOf(const TMapScene& paScene, int paPoint) const
{
  const TMapState& map = paScene.Map;
  const TDataPoint& point = paScene.Net.DataPoints()[paPoint];
  const QPoint centre = MapPosition(map, point) - QPoint(map.MapOffset.X, map.MapOffset.Y);
  const int zoom = map.MapZoomLevel;
  // The emphasised circle, larger than the ordinary one, and both names, a little wider
  // for the edges of their glyphs.
  const int radius = (zoom + 2) / 3 + (2 * zoom + 6) / 2 + 1;
  QRect area(centre - QPoint(radius, radius), centre + QPoint(radius, radius));
  const QFont font = MapFont(3 * zoom + 3, true);
  const QFontMetrics metrics(font);
  area |= metrics.boundingRect(aLabelTexts[paPoint])
              .translated(LabelPosition(centre) + QPoint(0, metrics.ascent()))
              .adjusted(-3, -3, 3, 3);
  if (paScene.IsNamesOfDataPointsShowed)
    for (const QGlyphRun& run : aLabels[paPoint])
      area |= run.boundingRect().toAlignedRect().translated(LabelPosition(centre)).adjusted(-3, -3, 3, 3);
  return area;
}

void TMapPainter::RedrawArea(QImage& paWindow, const TMapScene& paScene, int paNearestPoint, const QRect& paArea)
{
  if (paArea.isEmpty())
    return;
  const TMapState& map = paScene.Map;
  CopyPixels(aLines, paWindow, DeviceRect(paWindow, paArea));
  QPainter painter(&paWindow);
  SetUpPainter(painter, map);
  const QRect inMap = paArea.translated(map.MapOffset.X, map.MapOffset.Y);
  painter.setClipRect(inMap, Qt::IntersectClip);
  // Of the points the full picture draws, those whose drawing may reach into the area.
  const int reach = aWidestLabel + map.MapZoomLevel + 8;
  const TMapRect area{inMap.left() - reach, inMap.top() - reach, inMap.right() + 1 + reach, inMap.bottom() + 1 + reach};
  DrawOrdinaryPoints(painter, paScene, Intersection(VisibleRect(map, LogicalSize(paWindow)), area), paNearestPoint);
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
    const TDataSegment& segment = segments[index];
    const QPen pen = NetworkPen(segment);
    if (pen != runPen) {
      flush();
      runPen = pen;
    }
    run.push_back(MapLine(paScene.Map, segment));
  }
  flush();
}

void TMapPainter::DrawOrdinaryPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paReach,
                                     int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  const int size = map.MapZoomLevel;
  const int reach = size / 3 + 1;
  const int labelHeight = paScene.IsNamesOfDataPointsShowed ? size + 4 : 0;
  const int labelWidth = paScene.IsNamesOfDataPointsShowed ? aWidestLabel + 4 : 0;
  paScene.Index.PointsIn(NetRectOf(map, Expanded(paReach, reach + labelWidth, reach, reach, reach + labelHeight)),
                         aVisible);
  const QPoint circleOrigin(size / 3, size / 3);
  // On a bitmap the circle is stamped and the names drawn in batches: only faster ways of
  // drawing them one by one, as a vector picture gets them, circles as circles and names
  // as text.
  const bool isBitmap = paPainter.paintEngine()->type() == QPaintEngine::Raster;
  if (!isBitmap)
    paPainter.setPen(QPen(kBlack, 1));
  for (TLabelBatch& batch : aLabelBatches) {
    batch.GlyphIndexes.clear();
    batch.Positions.clear();
  }
  std::vector<std::int32_t> named;
  const auto& points = paScene.Net.DataPoints();
  for (const std::int32_t index : aVisible) {
    const TDataPoint* point = &points[index];
    if (index == paNearestPoint || IsUserDefined(paScene.Route, point))
      continue;
    const QPoint centre = MapPosition(map, *point);
    if (!isBitmap)
      DrawCircle(paPainter, centre, size);
    else if (size / 3 > 0)
      paPainter.drawImage(centre - circleOrigin, aCircle);
    if (paScene.IsNamesOfDataPointsShowed && isBitmap)
      AddLabel(aLabels[index], LabelPosition(centre));
    else if (paScene.IsNamesOfDataPointsShowed)
      named.push_back(index);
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
  paPainter.setFont(aLabelFont);
  const int ascent = QFontMetrics(aLabelFont).ascent();
  for (const std::int32_t index : named)
    paPainter.drawText(LabelPosition(MapPosition(map, points[index])) + QPoint(0, ascent), aLabelTexts[index]);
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
    paPainter.drawText(LabelPosition(centre) + QPoint(0, ascent), aLabelTexts[paPoint.IndexOfArray()]);
  };
  if (paNearestPoint >= 0)
    draw(paScene.Net.DataPoints()[paNearestPoint], kLime);
  if (paScene.Route)
    for (const TDataPoint* point : paScene.Route->UserDefinedDataPointsOfRoute())
      draw(*point, kFuchsia);
}
