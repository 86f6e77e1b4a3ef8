/*
 * Draws the railway map in layers: network lines, then ordinary points with their names, then
 * emphasised points on top. A window is kept up to date by comparing the wanted scene with the one
 * last drawn, so that a hover recomposes a small area, a pan shifts the kept layers and redraws
 * strips, and other changes draw it whole. A picture for saving or a page goes straight to the
 * given painter without those layers. Label data, point positions and the choice of names with
 * room are cached, and PrepareLabels must have run for the scene before code that uses names or
 * the stamped circle.
 */
#include "mapview/Unit_MapPainter.h"

#include "map/Unit_NamePlacement.h"
#include "map/Unit_PenRuns.h"
#include "platform/Unit_Cores.h"
#include "trains/Unit_TRouteOnNet.h"

#include <QFontMetrics>
#include <QLine>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainter>
#include <QtMath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace {
const QColor kYellow(255, 255, 0), kRed(255, 0, 0), kBlack(0, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 255),
    kLime(0, 255, 0), kMaroon(128, 0, 0), kFuchsia(255, 0, 255);

// Categories other than E, C and R share blue, so an unknown one is still drawn.
QColor CategoryColour(char16_t paCategory)
{
  switch (paCategory) {
    case u'E': return kRed;
    case u'C': return kBlack;
    case u'R': return kGreen;
    default: return kBlue;
  }
}

// A segment's pen by its category and electrification, as a small number to compare.
int NetworkPenKey(const TDataSegment& paSegment)
{
  // The lowest bit holds the electrification and the rest the category, which NetworkPen takes
  // apart again. An electrified 'E' gives 69 * 2 + 1 = 139; there 139 / 2 is 69 and the odd
  // remainder means a solid line.
  return static_cast<int>(paSegment.Category()) * 2 + (paSegment.Electrification() ? 1 : 0);
}

QPen NetworkPen(int paKey)
{
  return QPen(CategoryColour(static_cast<char16_t>(paKey / 2)), 1, paKey % 2 != 0 ? Qt::SolidLine : Qt::DotLine);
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
  // At zoom 10 DrawEmphasisedPoints passes size 12 and pen width 26, so the radius is 4 + 13 = 17.
  // AreaOf repeats this sum to know what a hover changes, so the two must be changed together.
  const int radius = paSize / 3 + paPenWidth / 2;
  paPainter.setPen(Qt::NoPen);
  paPainter.setBrush(paColour);
  paPainter.drawEllipse(paCentre, radius, radius);
  // Ordinary circles are drawn unfilled with whatever brush is current, so the brush is put back
  // to none.
  paPainter.setBrush(Qt::NoBrush);
}

// The painter's only reads of the network's lists.
const TDataPoint& PointAt(const TTrafficNet& paNet, int paIndex) { return paNet.DataPoints()[paIndex]; }
const TDataSegment& SegmentAt(const TTrafficNet& paNet, int paIndex) { return paNet.DataSegments()[paIndex]; }

// The result is in pixels of the whole map. The window's offset is not taken off here but by the
// translation in SetUpPainter.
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
  // Whole division makes the radius 0 for sizes below 3, and such a point gets no circle.
  const int radius = paSize / 3;
  if (radius > 0)  // an empty bounding box draws nothing
    paPainter.drawEllipse(QRect(paCentre.x() - radius, paCentre.y() - radius, 2 * radius, 2 * radius));
}

// A name at its baseline's start in the painter's font, as text or as the outlines of its
// letters.
void DrawName(QPainter& paPainter, QPoint paBaseline, const QString& paText, const QColor& paColour, bool paIsOutline)
{
  if (!paIsOutline) {
    paPainter.setPen(paColour);
    paPainter.drawText(paBaseline, paText);
    return;
  }
  QPainterPath outline;
  outline.addText(paBaseline, paPainter.font(), paText);
  paPainter.fillPath(outline, paColour);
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
  // Positive amounts grow the rectangle and negative ones shrink it, as AddClippedLineStrips does
  // with -1 on the right and bottom.
  return {paRect.Left - paLeft, paRect.Top - paTop, paRect.Right + paRight, paRect.Bottom + paBottom};
}

TMapRect Intersection(const TMapRect& paA, const TMapRect& paB)
{
  // Rectangles that do not meet give one whose left lies past its right, or its top past its
  // bottom; nothing here turns that into an empty one.
  return {std::max(paA.Left, paB.Left), std::max(paA.Top, paB.Top), std::min(paA.Right, paB.Right),
          std::min(paA.Bottom, paB.Bottom)};
}

bool Intersect(const TMapRect& paA, const TMapRect& paB)
{
  // The edges count as inside, so rectangles that merely touch intersect too.
  return paA.Left <= paB.Right && paB.Left <= paA.Right && paA.Top <= paB.Bottom && paB.Top <= paA.Bottom;
}

// What a picture of the size shows of the map, in map pixels.
TMapRect VisibleRect(const TMapState& paMap, QSize paSize)
{
  // Right and bottom are one past the last pixel shown: offset 100 and width 800 give 900, while
  // the last visible column is 899.
  return {paMap.MapOffset.X, paMap.MapOffset.Y, paMap.MapOffset.X + paSize.width(),
          paMap.MapOffset.Y + paSize.height()};
}

// Copies the pixels of a rectangle between two images of the same size and format.
void CopyPixels(const QImage& paFrom, QImage& paTo, const QRect& paRect)
{
  // Works only for formats of whole bytes per pixel, and the rectangle is not checked against the
  // images. Callers pass a whole image's rectangle or one that DeviceRect has cut to the image.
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
  // Rounds outwards, so a device pixel covered only in part is included. At ratio 1.5 a logical
  // span from 1 to 3 becomes 1.5 to 4.5 and then device pixels 1 to 4.
  const qreal ratio = paImage.devicePixelRatio();
  return QRectF(paLogical.topLeft() * ratio, paLogical.size() * ratio).toAlignedRect() & paImage.rect();
}

QSize LogicalSize(const QImage& paImage) { return paImage.deviceIndependentSize().toSize(); }

// A name that several points share is told apart by the point's number beside it.
std::vector<QString> LabelTexts(const TTrafficNet& paNet)
{
  const int count = static_cast<int>(paNet.DataPoints().size());
  // The first pass counts the names and the second builds the texts, since whether a name is
  // shared is known only after all have been seen. The keys are views, not copies of the names.
  std::unordered_map<std::string_view, int> counts;
  counts.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index)
    ++counts[PointAt(paNet, index).Name()];
  std::vector<QString> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    const TDataPoint& point = PointAt(paNet, index);
    QString text = QString::fromUtf8(point.Name().data(), static_cast<qsizetype>(point.Name().size()));
    // Point 7 of district 3 with a shared name gets " (7-03)" after it; the district is padded to
    // two digits. A name that occurs once stays bare.
    if (counts[point.Name()] > 1)
      text += QString(" (%1-%2)").arg(point.Number()).arg(static_cast<int>(point.DistrictCode()), 2, 10, QChar('0'));
    texts.push_back(text);
  }
  return texts;
}

// Lays the text out as a single line. The glyph positions count from the top-left corner of that
// line, not from its baseline, so callers add the label's top-left corner.
QList<QGlyphRun> LaidOut(const QString& paText, const QFont& paFont)
{
  QTextLayout layout(paText, paFont);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

// Compares addresses, not contents, so the point must be the network's own object. Without a route
// no point is user defined.
bool IsUserDefined(const TRouteOnNet* paRoute, const TDataPoint* paPoint)
{
  if (!paRoute)
    return false;
  const auto& points = paRoute->UserDefinedDataPointsOfRoute();
  return std::find(points.begin(), points.end(), paPoint) != points.end();
}
}

// Finds the largest pixel size whose line height fits the cell by starting at the cell's height
// and stepping down. If a 12 pixel font is 15 pixels high, 11 is tried next, and so on. The size
// never falls below 1, even for a cell of zero height.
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

// Works in two stages. A new network generation rebuilds the texts and the set of characters;
// that, or a new zoom or pixel ratio, rebuilds what depends on the font: the circle, glyphs,
// advances and width bounds. An unchanged scene returns at once, so it is cheap to call before
// each drawing.
void TMapPainter::PrepareLabels(const TMapScene& paScene, qreal paRatio)
{
  // By generation: a network loaded where a freed one was must not take its names.
  if (aLabelsNetGeneration == paScene.Net.Generation() && aLabelsZoom == paScene.Map.MapZoomLevel &&
      aLabelsRatio == paRatio)
    return;
  if (aLabelsNetGeneration != paScene.Net.Generation()) {
    aLabelTexts = LabelTexts(paScene.Net);
    // One flag for each UTF-16 unit keeps aLabelCharacters free of duplicates, in order of first
    // appearance.
    std::vector<bool> isUsed(0x10000);
    aLabelCharacters.clear();
    aLongestLabel = 0;
    for (const QString& text : aLabelTexts) {
      aLongestLabel = std::max(aLongestLabel, static_cast<int>(text.size()));
      for (const QChar character : text)
        if (!isUsed[character.unicode()]) {
          isUsed[character.unicode()] = true;
          aLabelCharacters.append(character);
        }
    }
    // A slot of -1 means that the character cannot be placed by itself. That holds for characters
    // past the first kPlacedCharacters, which bounds the square pair table, and for surrogates,
    // since half a pair has no glyph of its own. Names with such characters are laid out whole.
    aCharacterSlots.assign(0x10000, -1);
    const int placed = std::min(static_cast<int>(aLabelCharacters.size()), kPlacedCharacters);
    for (int slot = 0; slot < placed; ++slot)
      if (!aLabelCharacters[slot].isSurrogate())
        aCharacterSlots[aLabelCharacters[slot].unicode()] = static_cast<std::int16_t>(slot);
  }
  aLabelsNetGeneration = paScene.Net.Generation();
  aLabelsZoom = paScene.Map.MapZoomLevel;
  aLabelsRatio = paRatio;
  aLabelFont = MapFont(aLabelsZoom, false);
  // At zoom 12 the radius is 4 and the image 10 logical pixels a side: 8 for the circle's box and
  // 2 to spare for the pen. At ratio 2 that makes 20 device pixels.
  const int radius = aLabelsZoom / 3;
  // Stamped at the picture's own resolution, so that it stays a circle on a dense screen.
  aCircle = QImage(QSize(2 * radius + 2, 2 * radius + 2) * paRatio, QImage::Format_ARGB32_Premultiplied);
  aCircle.setDevicePixelRatio(paRatio);
  aCircle.fill(Qt::transparent);
  QPainter circle(&aCircle);
  circle.setPen(QPen(kBlack, 1));
  DrawCircle(circle, {radius, radius}, aLabelsZoom);
  // Layouts made with the former font are dropped; Label makes them again when a name is needed.
  aLabels.assign(aLabelTexts.size(), {});
  aIsLabelLaidOut.assign(aLabelTexts.size(), false);
  const int placed = std::min(static_cast<int>(aLabelCharacters.size()), kPlacedCharacters);
  // Only a character that lays out as exactly one glyph in one run gets its glyph stored here,
  // with its batch and its position as a name's first character.
  aCharacterGlyphs.assign(placed, {});
  for (int slot = 0; slot < placed; ++slot)
    if (const QList<QGlyphRun> runs = LaidOut(aLabelCharacters[slot], aLabelFont);
        runs.size() == 1 && runs[0].glyphIndexes().size() == 1)
      aCharacterGlyphs[slot] = {BatchOf(runs[0].rawFont()), runs[0].glyphIndexes()[0], runs[0].positions()[0]};
  // NaN marks a pair not measured yet, which PairAdvance fills in on first use. The table grows
  // with the square of the characters: 100 of them take 10,000 entries.
  aPairAdvances.assign(static_cast<std::size_t>(placed) * placed, std::numeric_limits<double>::quiet_NaN());
  const QFontMetricsF advances(aLabelFont);
  aCharacterAdvances.assign(placed, 0);
  for (int slot = 0; slot < placed; ++slot)
    aCharacterAdvances[slot] = advances.horizontalAdvance(aLabelCharacters[slot]);
  // Laying out every name to find the widest would take longer than drawing them: no name
  // is wider than its characters at their widest advance each, with a pixel to spare for
  // kerning. A bound above the widest only lets more points be looked at, not drawn.
  const QFontMetrics metrics(aLabelFont);
  int widestCharacter = 0;
  for (const QChar character : std::as_const(aLabelCharacters))
    widestCharacter =
        std::max(widestCharacter, character.isSurrogate() ? metrics.maxWidth() : metrics.horizontalAdvance(character));
  // With a longest name of 20 characters and a widest character of 9 pixels the bound is 20 * 10 +
  // 1 = 201 pixels.
  aWidestLabel = aLongestLabel * (widestCharacter + 1) + 1;
  // A generous bound on how far a glyph's ink may lie from its position. AddLabel uses it to leave
  // out glyphs, RedrawOrdinaryPoints to find points near an area.
  aGlyphReach = metrics.maxWidth() + metrics.height() + 2;
}

// Lays a name out on first use and keeps the result until PrepareLabels changes the font. The
// reference points into that store, so it must not be held across such a change.
const QList<QGlyphRun>& TMapPainter::Label(int paPoint)
{
  if (!aIsLabelLaidOut[paPoint]) {
    aLabels[paPoint] = LaidOut(aLabelTexts[paPoint], aLabelFont);
    aIsLabelLaidOut[paPoint] = true;
  }
  return aLabels[paPoint];
}

// Finds the batch of a font or adds an empty one. The indexes are stored in aCharacterGlyphs, so
// batches must keep their places: drawing empties their glyphs but leaves the list itself alone.
int TMapPainter::BatchOf(const QRawFont& paFont)
{
  const auto batch = std::find_if(aLabelBatches.begin(), aLabelBatches.end(),
                                  [&](const TLabelBatch& paBatch) { return paBatch.Font == paFont; });
  if (batch != aLabelBatches.end())
    return static_cast<int>(batch - aLabelBatches.begin());
  aLabelBatches.push_back({paFont, {}, {}});
  return static_cast<int>(aLabelBatches.size()) - 1;
}

// Gives the distance from one character's glyph to the next, kerning included, by laying out the
// two together once. Infinity means that the pair cannot be built from its single glyphs, and it
// is stored as well, so the layout is not tried again.
double TMapPainter::PairAdvance(int paFirst, int paSecond)
{
  double& advance = aPairAdvances[static_cast<std::size_t>(paFirst) * aCharacterGlyphs.size() + paSecond];
  if (std::isnan(advance)) {
    const TPlacedGlyph &first = aCharacterGlyphs[paFirst], &second = aCharacterGlyphs[paSecond];
    const QList<QGlyphRun> runs = LaidOut(QString(aLabelCharacters[paFirst]) + aLabelCharacters[paSecond], aLabelFont);
    // The pair must give the same two glyphs in the same font on the same baseline as the
    // characters alone; a ligature or a substituted glyph fails. The glyph list is compared before
    // the positions are read, which ensures that there is a second position.
    const bool isSideBySide =
        runs.size() == 1 && BatchOf(runs[0].rawFont()) == first.Batch && first.Batch == second.Batch &&
        runs[0].glyphIndexes() == QList<quint32>{first.Index, second.Index} &&
        runs[0].positions()[0] == first.Position && runs[0].positions()[1].y() == second.Position.y();
    advance = isSideBySide ? runs[0].positions()[1].x() - runs[0].positions()[0].x()
                           : std::numeric_limits<double>::infinity();
  }
  return advance;
}

// Builds a name's glyphs in aPlaced from stored characters and pair advances, without a text
// layout. With pair advances of 7 and 6.5, three glyphs starting at 0 stand at 0, 7 and 13.5. On
// false, aPlaced may hold part of the name and must not be used; AddLabel then takes the full
// layout.
bool TMapPainter::PlaceFromCharacters(const QString& paText)
{
  aPlaced.clear();
  int previous = -1;
  for (const QChar character : paText) {
    const int slot = aCharacterSlots[character.unicode()];
    if (slot < 0 || aCharacterGlyphs[slot].Batch < 0)
      return false;
    TPlacedGlyph glyph = aCharacterGlyphs[slot];
    if (previous >= 0) {
      const double advance = PairAdvance(previous, slot);
      if (std::isinf(advance))
        return false;
      // Only x is replaced. The height stays that of the character alone, which PairAdvance has
      // checked to be the same within the pair.
      glyph.Position.setX(aPlaced.back().Position.x() + advance);
    }
    aPlaced.push_back(glyph);
    previous = slot;
  }
  return true;
}

// After this call the painter takes whole-map pixels, and so must clips set later. It adds a
// translation to the one the painter has, so it is called once for each painter or saved state,
// and anything in window coordinates is painted before it.
void TMapPainter::SetUpPainter(QPainter& paPainter, const TMapState& paMap)
{
  paPainter.setRenderHint(QPainter::Antialiasing, false);
  paPainter.translate(-paMap.MapOffset.X, -paMap.MapOffset.Y);
  // Nothing reaches past the edges of the map (nor past a clip the painter has).
  paPainter.setClipRect(QRect(0, 0, paMap.BitmapWidth, paMap.BitmapHeight), Qt::IntersectClip);
  paPainter.setBrush(Qt::NoBrush);
}

// Draws everything anew in three steps: aLines gets the background and lines, aOrdinary a copy of
// that with the ordinary points, and the window a copy of aOrdinary with the emphasised points.
// Later updates rely on both layers being complete.
void TMapPainter::DrawMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  PrepareLabels(paScene, paWindow.devicePixelRatio());
  const TMapRect visible = VisibleRect(map, LogicalSize(paWindow));
  // The layers are kept, so that a hover or a pan draws only what it changes.
  for (QImage* layer : {&aLines, &aOrdinary}) {
    if (layer->size() != paWindow.size() || layer->format() != paWindow.format())
      *layer = QImage(paWindow.size(), paWindow.format());
    layer->setDevicePixelRatio(paWindow.devicePixelRatio());
  }
  aLines.fill(paScene.Background);
  DrawLinesInBands(aLines, paScene, visible);
  CopyPixels(aLines, aOrdinary, aOrdinary.rect());
  StampCirclesInBands(aOrdinary, paScene, visible);
  {
    QPainter painter(&aOrdinary);
    SetUpPainter(painter, map);
    // The circles are already stamped, so only names are added here. No nearest point is left out,
    // because the layer must stay valid whichever point is hovered over.
    DrawOrdinaryPoints(painter, paScene, visible, visible, -1, false);
  }
  ComposeWindow(paWindow, paScene, paNearestPoint, QRegion(QRect(QPoint(0, 0), LogicalSize(paWindow))));
  // Taken after the last painting, because the window's cache key changes whenever its pixels are
  // written.
  aDrawn = SceneOf(paWindow, paScene, paNearestPoint);
}

void TMapPainter::DrawPicture(QPainter& paPainter, QSize paSize, const TMapScene& paScene, TMapVectors paVectors)
{
  // The flag is a member because drawing functions further down read it. It is cleared at the end,
  // so that window drawing is not affected.
  aIsOnPage = paVectors == TMapVectors::OnPage;
  PrepareLabels(paScene, paPainter.device()->devicePixelRatio());
  const TMapRect visible = VisibleRect(paScene.Map, paSize);
  paPainter.save();
  // The background is filled before SetUpPainter, while the coordinates are still those of the
  // picture; afterwards the rectangle would be shifted by the map offset.
  paPainter.fillRect(QRect(QPoint(0, 0), paSize), paScene.Background);
  SetUpPainter(paPainter, paScene.Map);
  DrawLines(paPainter, paScene, visible);
  DrawPoints(paPainter, paScene, visible, -1);
  paPainter.restore();
  aIsOnPage = false;
}

// Draws the whole route, in view or not, and leaves the cutting to the clip. It must come before
// the network's lines, which are thinner and show on top of the yellow.
void TMapPainter::DrawRouteUnderlay(QPainter& paPainter, const TMapScene& paScene)
{
  if (!paScene.Route)
    return;
  const TMapState& map = paScene.Map;
  paPainter.setPen(WidePen(kYellow, map.MapZoomLevel + 5));
  for (const TDataSegment* segment : paScene.Route->CompleteRouteOfSegments())
    paPainter.drawLine(MapLine(map, *segment));
}

void TMapPainter::DrawLines(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible)
{
  DrawRouteUnderlay(paPainter, paScene);
  // The list only grows, so the buffers within it are reused from one drawing to the next.
  aSegmentBands.resize(std::max<std::size_t>(aSegmentBands.size(), 1));
  FindSegments(paScene, paVisible, aSegmentBands[0]);
  DrawSegments(paPainter, paScene, MapPositions(paScene), aSegmentBands[0]);
}

namespace {
// Bands are worth a thread each only with items by the ten thousand.
constexpr std::size_t kItemsPerBand = 20'000;

int BandsFor(std::size_t paItems)
{
  const int cores = static_cast<int>(CoresToUse());
  // Fewer than 40,000 items give a single band and 70,000 give 3. The upper limit is 8 or the
  // number of cores, whichever is less.
  return std::clamp(static_cast<int>(paItems / kItemsPerBand), 1, std::min(cores, 8));
}

// Multiplying before dividing leaves neither gaps nor overlaps: a height of 1000 in 3 bands is cut
// at 333 and 666, and the last band ends exactly at 1000.
TMapRect BandOf(const TMapRect& paVisible, int paBand, int paBands)
{
  const int height = paVisible.Bottom - paVisible.Top;
  return {paVisible.Left, paVisible.Top + paBand * height / paBands, paVisible.Right,
          paVisible.Top + (paBand + 1) * height / paBands};
}
}

// Calls paDraw for each band, with more than one band on several threads at once. The callback may
// therefore only read what is shared and write only what belongs to its own band.
void TMapPainter::DrawInBands(QImage& paLayer, const TMapState& paMap, const TMapRect& paVisible, int paBands,
                              const std::function<void(QPainter&, int)>& paDraw)
{
  // Each band paints through an image of its own over the same pixels, clipped to its rows.
  uchar* const pixels = paLayer.bits();
  // The band's image does not own the pixels, so the layer must neither be reallocated nor painted
  // otherwise until all bands are done. The pixel pointer is fetched once before the threads
  // start, since that call may detach the image.
  const auto drawBand = [&](int paBand) {
    QImage band(pixels, paLayer.width(), paLayer.height(), paLayer.bytesPerLine(), paLayer.format());
    band.setDevicePixelRatio(paLayer.devicePixelRatio());
    QPainter painter(&band);
    SetUpPainter(painter, paMap);
    if (paBands > 1) {
      const TMapRect rect = BandOf(paVisible, paBand, paBands);
      painter.setClipRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                          Qt::IntersectClip);
    }
    paDraw(painter, paBand);
  };
  // The calling thread draws band 0 itself. The threads join when this vector is destroyed at the
  // end of the function, so everything captured by reference outlives them.
  std::vector<std::jthread> others;
  for (int band = 1; band < paBands; ++band)
    others.emplace_back(drawBand, band);
  drawBand(0);
}

void TMapPainter::DrawLinesInBands(QImage& paLayer, const TMapScene& paScene, const TMapRect& paVisible)
{
  // The positions and each band's segments are fetched before the threads start, because
  // MapPositions may rebuild a shared cache. A line that crosses a border is found for both bands,
  // and each draws it clipped to its own rows.
  const std::vector<QPoint>& positions = MapPositions(paScene);
  // By the network's size: a band with few lines in view costs little more than its thread.
  const int bands = BandsFor(paScene.Net.DataSegments().size());
  aSegmentBands.resize(std::max<std::size_t>(aSegmentBands.size(), static_cast<std::size_t>(bands)));
  for (int band = 0; band < bands; ++band)
    FindSegments(paScene, BandOf(paVisible, band, bands), aSegmentBands[band]);
  DrawInBands(paLayer, paScene.Map, paVisible, bands, [&](QPainter& paPainter, int paBand) {
    DrawRouteUnderlay(paPainter, paScene);
    DrawSegments(paPainter, paScene, positions, aSegmentBands[paBand]);
  });
}

void TMapPainter::StampCirclesInBands(QImage& paLayer, const TMapScene& paScene, const TMapRect& paVisible)
{
  const int radius = paScene.Map.MapZoomLevel / 3;
  if (radius == 0)
    return;
  const TMapRect reach = Expanded(paVisible, radius + 1, radius + 1, radius + 1, radius + 1);
  paScene.Index.PointsIn(NetRectOf(paScene.Map, reach), aVisible);
  const std::vector<QPoint>& positions = MapPositions(paScene);
  std::vector<QPoint> corners;
  corners.reserve(aVisible.size());
  // User-defined points are left out because DrawEmphasisedPoints draws them.
  for (const std::int32_t index : aVisible)
    if (!IsUserDefined(paScene.Route, &PointAt(paScene.Net, index)))
      corners.push_back(positions[index] - QPoint(radius, radius));
  // Each circle is opaque where it is drawn at all, so the order of the stamps is not seen.
  const int bands = BandsFor(corners.size());
  DrawInBands(paLayer, paScene.Map, paVisible, bands, [&](QPainter& paPainter, int paBand) {
    // Corners are the tops of the circles, so one above the band may still reach into it. At zoom
    // 12 the stamp is 10 rows high, and the band is widened upwards by 2 * 4 + 2 = 10.
    const TMapRect band = Expanded(BandOf(paVisible, paBand, bands), 0, 2 * radius + 2, 0, 0);
    for (const QPoint corner : corners)
      if (bands == 1 || (corner.y() >= band.Top && corner.y() <= band.Bottom))
        paPainter.drawImage(corner, aCircle);
  });
}

void TMapPainter::DrawPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible,
                             int paNearestPoint)
{
  DrawOrdinaryPoints(paPainter, paScene, paVisible, paVisible, paNearestPoint);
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
  // The route's lists are stored beside its pointer, so that UpdateMap also notices a route whose
  // contents changed at the same address.
  if (paScene.Route) {
    scene.RouteSegments = paScene.Route->CompleteRouteOfSegments();
    scene.RoutePoints = paScene.Route->UserDefinedDataPointsOfRoute();
  }
  return scene;
}

// Brings the window to the wanted scene in the cheapest way that fits and returns what changed. A
// different scene is drawn whole, a changed offset is scrolled if ScrollMap agrees, and a new
// nearest point recomposes only the areas of the old and the new one.
QRegion TMapPainter::UpdateMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint)
{
  const TRouteOnNet* route = paScene.Route;
  // The same scene, but for the map offset: the window still shows it elsewhere.
  TMapState panned = aDrawn.Map;
  panned.MapOffset = paScene.Map.MapOffset;
  // The window's cache key is compared too: if anything else has painted on the window or replaced
  // it, its pixels are no longer those drawn here. The network's address alone would not do, as
  // another one could be loaded at the same place.
  const bool isSameButOffset = aDrawn.Net == &paScene.Net && aDrawn.NetGeneration == paScene.Net.Generation() &&
                               panned == paScene.Map && aDrawn.Route == route &&
                               (!route || (aDrawn.RouteSegments == route->CompleteRouteOfSegments() &&
                                           aDrawn.RoutePoints == route->UserDefinedDataPointsOfRoute())) &&
                               aDrawn.IsNamesOfDataPointsShowed == paScene.IsNamesOfDataPointsShowed &&
                               aDrawn.Background == paScene.Background && aDrawn.Size == paWindow.size() &&
                               aDrawn.WindowKey == paWindow.cacheKey() && aLines.size() == paWindow.size() &&
                               aLines.devicePixelRatio() == paWindow.devicePixelRatio() &&
                               aOrdinary.size() == paWindow.size();
  QRegion changed;
  if (!isSameButOffset || aDrawn.Map.MapOffset != paScene.Map.MapOffset) {
    const bool isPanned = isSameButOffset && ScrollMap(paWindow, paScene);
    if (!isPanned) {
      DrawMap(paWindow, paScene, paNearestPoint);
      return QRegion(paWindow.rect());
    }
    changed = QRegion(QRect(QPoint(0, 0), LogicalSize(paWindow)));
  }
  // After a scroll aDrawn still holds the former nearest point, which ScrollMap has drawn at its
  // new place, so a hover that changed during the pan is handled below.
  if (paNearestPoint == aDrawn.NearestPoint)
    return changed;
  QRegion hovered;
  // The old point must return to its ordinary look and the new one become emphasised. A value of
  // -1 means no point and adds no area.
  for (const int point : {aDrawn.NearestPoint, paNearestPoint})
    if (point >= 0)
      hovered += AreaOf(paScene, point) & QRect(QPoint(0, 0), LogicalSize(paWindow));
  ComposeWindow(paWindow, paScene, paNearestPoint, hovered);
  changed += hovered;
  aDrawn.NearestPoint = paNearestPoint;
  aDrawn.WindowKey = paWindow.cacheKey();
  return changed;
}

// Adds the strips along the window's edges where lines were cut at the given offset. A cut line
// may be drawn with slightly different pixels than a whole one, so shifted pixels might not match
// a fresh drawing there. ScrollMap calls this for the old and the new offset; the strips come out
// in window coordinates at the new one.
void TMapPainter::AddClippedLineStrips(const TMapScene& paScene, TMapPoint paOffset, QSize paDeviceSize,
                                       QRegion& paStrips) const
{
  const TMapState& map = paScene.Map;
  const qreal ratio = aLines.devicePixelRatio();
  // The line drawing clips a line only where an end lies past the device by more than a pixel.
  const auto pastStartAndEnd = [&](int paAt, int paOffsetAt, int paDeviceSize) {
    // With ratio 2, offset 400 and a device 1600 pixels wide, an end at 399 lands on -2 and is
    // past the start; one at 1201 lands on 1602 and is past the end.
    const qreal at = (paAt - paOffsetAt) * ratio;
    const bool isPastStart = at < -1;
    const bool isPastEnd = at > paDeviceSize + 1;
    return std::pair(isPastStart, isPastEnd);
  };
  const QSize window(qCeil(paDeviceSize.width() / ratio), qCeil(paDeviceSize.height() / ratio));
  const TMapRect visible{paOffset.X, paOffset.Y, paOffset.X + window.width(), paOffset.Y + window.height()};
  // A drawn line with an end outside crosses the band along the edges, between what is
  // drawn (the window and two pixels) and what is inside (the device and a pixel): only the
  // lines the index finds there need be looked at, a few pixels to spare for the rounding.
  const TMapRect drawn = Expanded(visible, 2, 2, 2, 2);
  const TMapRect inside = Expanded(visible, 0, 0, -1, -1);
  // How far into the window at its new place the strip along each edge reaches.
  int left = 0, right = 0, top = 0, bottom = 0;
  const QPoint toWindow(-map.MapOffset.X, -map.MapOffset.Y);
  std::vector<std::int32_t> segments;
  // The four bands form a frame: above, below, left and right. A line may be found in several of
  // them, which does no harm because only the largest reach is kept.
  for (const TMapRect& band : {TMapRect{drawn.Left, drawn.Top, drawn.Right, inside.Top},
                               TMapRect{drawn.Left, inside.Bottom, drawn.Right, drawn.Bottom},
                               TMapRect{drawn.Left, drawn.Top, inside.Left, drawn.Bottom},
                               TMapRect{inside.Right, drawn.Top, drawn.Right, drawn.Bottom}}) {
    paScene.Index.SegmentsIn(NetRectOf(map, Expanded(band, 2, 2, 2, 2)), segments);
    for (const std::int32_t index : segments) {
      const QLine line = MapLine(map, SegmentAt(paScene.Net, index));
      const auto [pastLeft1, pastRight1] = pastStartAndEnd(line.x1(), paOffset.X, paDeviceSize.width());
      const auto [pastLeft2, pastRight2] = pastStartAndEnd(line.x2(), paOffset.X, paDeviceSize.width());
      const auto [pastTop1, pastBottom1] = pastStartAndEnd(line.y1(), paOffset.Y, paDeviceSize.height());
      const auto [pastTop2, pastBottom2] = pastStartAndEnd(line.y2(), paOffset.Y, paDeviceSize.height());
      // The line's pixels lie within its box and a pixel, at the window's new place.
      const QRect box = QRect(line.p1(), line.p2()).normalized().translated(toWindow).adjusted(-2, -2, 2, 2);
      // A box that ends at column 25 asks for a left strip 26 wide, columns 0 to 25. On the right,
      // a box starting at 770 in a window 800 wide asks for a strip of 30.
      if (pastLeft1 || pastLeft2)
        left = std::max(left, box.right() + 1);
      if (pastRight1 || pastRight2)
        right = std::max(right, window.width() - box.left());
      if (pastTop1 || pastTop2)
        top = std::max(top, box.bottom() + 1);
      if (pastBottom1 || pastBottom2)
        bottom = std::max(bottom, window.height() - box.top());
    }
  }
  const QRect whole(QPoint(0, 0), window);
  // A long line may ask for more than the window holds, so each strip is cut to the window and
  // empty ones are dropped.
  for (const QRect& strip :
       {QRect(0, 0, left, window.height()), QRect(window.width() - right, 0, right, window.height()),
        QRect(0, 0, window.width(), top), QRect(0, window.height() - bottom, window.width(), bottom)})
    if (const QRect inWindow = strip & whole; !inWindow.isEmpty())
      paStrips += inWindow;
}

// Shifts the kept layers and redraws only the uncovered or doubtful strips. It returns false
// before touching any pixels when a shift is impossible or not worth it, and the caller then draws
// the whole map.
bool TMapPainter::ScrollMap(QImage& paWindow, const TMapScene& paScene)
{
  const TMapState& map = paScene.Map;
  // The old offset minus the new one: going from 100 to 130 gives -30, so the picture moves 30
  // pixels left and 30 columns are uncovered on the right.
  const QPoint shift(aDrawn.Map.MapOffset.X - map.MapOffset.X, aDrawn.Map.MapOffset.Y - map.MapOffset.Y);
  const qreal ratio = paWindow.devicePixelRatio();
  const QSize size = LogicalSize(paWindow);
  const QPointF deviceShift = QPointF(shift) * ratio;
  // Pixels can be moved only by whole device pixels. At ratio 1.5 a shift of 4 becomes 6 and
  // works, while 3 becomes 4.5 and is refused. A shift as large as the window would leave nothing
  // to reuse.
  if (deviceShift != QPointF(deviceShift.toPoint()) || std::abs(shift.x()) >= size.width() ||
      std::abs(shift.y()) >= size.height())
    return false;
  const QRect window(QPoint(0, 0), size);
  QRegion redrawn = QRegion(window) - QRegion(window.translated(shift));
  AddClippedLineStrips(paScene, aDrawn.Map.MapOffset, paWindow.size(), redrawn);
  AddClippedLineStrips(paScene, map.MapOffset, paWindow.size(), redrawn);
  // Most of the window drawn anew: the whole is drawn faster.
  qint64 area = 0;
  // The rectangles of a region do not overlap, so their areas can simply be added.
  for (const QRect& rect : redrawn)
    area += static_cast<qint64>(rect.width()) * rect.height();
  if (2 * area > static_cast<qint64>(size.width()) * size.height())
    return false;
  for (QImage* image : {&aLines, &aOrdinary}) {
    // The source is a copy because an image cannot be painted reliably onto itself where the two
    // places overlap. The black left in the uncovered part is painted over below, as redrawn
    // includes all of it.
    const QImage moved = image->copy();
    image->fill(Qt::black);
    QPainter onImage(image);
    onImage.setCompositionMode(QPainter::CompositionMode_Source);
    onImage.drawImage(shift, moved);
  }
  // Within each strip the lines come first, since RedrawOrdinaryPoints starts from the pixels of
  // aLines.
  for (const QRect& strip : redrawn) {
    {
      QPainter painter(&aLines);
      painter.fillRect(strip, paScene.Background);
      SetUpPainter(painter, map);
      const QRect inMap = strip.translated(map.MapOffset.X, map.MapOffset.Y);
      painter.setClipRect(inMap, Qt::IntersectClip);
      // QRect's right and bottom are the last pixels inside, while a TMapRect from VisibleRect
      // ends one past them, hence the added ones.
      DrawLines(painter, paScene, {inMap.left(), inMap.top(), inMap.right() + 1, inMap.bottom() + 1});
    }
    RedrawOrdinaryPoints(aOrdinary, paScene, -1, strip);
  }
  // The whole window is recomposed because emphasised points are not in the layers. The former
  // nearest point is kept here; UpdateMap changes it afterwards if needed.
  ComposeWindow(paWindow, paScene, aDrawn.NearestPoint, QRegion(window));
  aDrawn.Map = map;
  aDrawn.WindowKey = paWindow.cacheKey();
  return true;
}

QRect TMapPainter::AreaOf(const TMapScene& paScene, int paPoint)
{
  const TMapState& map = paScene.Map;
  const QPoint centre = MapPosition(map, PointAt(paScene.Net, paPoint)) - QPoint(map.MapOffset.X, map.MapOffset.Y);
  const int zoom = map.MapZoomLevel;
  // The emphasised circle, larger than the ordinary one, and its name, a little wider for
  // the edges of its glyphs.
  const int radius = (zoom + 2) / 3 + (2 * zoom + 6) / 2 + 1;
  // At zoom 10 the radius is 4 + 13 + 1 = 18, one more than the disk that DrawEmphasisedCircle
  // draws.
  QRect area(centre - QPoint(radius, radius), centre + QPoint(radius, radius));
  // The same font as in DrawEmphasisedPoints; were they to differ, a hover could leave parts of a
  // name behind.
  const QFont font = MapFont(3 * zoom + 3, true);
  const QFontMetrics metrics(font);
  area |= metrics.boundingRect(aLabelTexts[paPoint])
              .translated(LabelPosition(centre) + QPoint(0, metrics.ascent()))
              .adjusted(-3, -3, 3, 3);
  // The ordinary circle and name belong to the area too, as they vanish when the point is
  // emphasised and return afterwards.
  return area | OrdinaryAreaOf(paScene, paPoint);
}

// The window area of a point's ordinary drawing. A name without room is not drawn, so it adds
// nothing, and its layout is not made.
QRect TMapPainter::OrdinaryAreaOf(const TMapScene& paScene, int paPoint)
{
  const TMapState& map = paScene.Map;
  const QPoint centre = MapPosition(map, PointAt(paScene.Net, paPoint)) - QPoint(map.MapOffset.X, map.MapOffset.Y);
  const int radius = map.MapZoomLevel / 3 + 1;
  QRect area(centre - QPoint(radius, radius), centre + QPoint(radius, radius));
  if (paScene.IsNamesOfDataPointsShowed && NamesWithRoomAt(paScene)[paPoint])
    for (const QGlyphRun& run : Label(paPoint))
      area |= run.boundingRect().toAlignedRect().translated(LabelPosition(centre)).adjusted(-3, -3, 3, 3);
  return area;
}

const std::vector<QPoint>& TMapPainter::MapPositions(const TMapScene& paScene)
{
  TMapState map = paScene.Map;
  // The offset is cleared before the comparison, so that panning reuses the positions and only a
  // new network, zoom or map size computes them again.
  map.MapOffset = {};
  if (aPositionsNetGeneration != paScene.Net.Generation() || aPositionsMap != map) {
    const auto points = paScene.Net.DataPoints();
    aPositions.resize(points.size());
    for (std::size_t index = 0; index < points.size(); ++index)
      aPositions[index] = MapPosition(map, points[index]);
    aPositionsNetGeneration = paScene.Net.Generation();
    aPositionsMap = map;
  }
  return aPositions;
}

// Decides once for each zoom level which names are drawn. All points of the network take part, not
// only those in view, so names do not come and go while the map is panned. The boxes use
// aLabelFont, so PrepareLabels must have run for the same zoom.
const std::vector<bool>& TMapPainter::NamesWithRoomAt(const TMapScene& paScene)
{
  const TMapState& map = paScene.Map;
  const TMapPoint baseSize{map.MapBaseWidth, map.MapBaseHeight};
  if (aNamesNetGeneration != paScene.Net.Generation() || aNamesBaseSize != baseSize) {
    if (aNamesNetGeneration != paScene.Net.Generation())
      aNamePriority = NamePriority(paScene.Net);
    // A new network or base size invalidates every level, while a change of zoom only picks
    // another entry. The priority order depends on the network alone and is kept when only the
    // size changes.
    for (std::vector<bool>& level : aNamesWithRoom)
      level.clear();
    aNamesNetGeneration = paScene.Net.Generation();
    aNamesBaseSize = baseSize;
  }
  std::vector<bool>& withRoom = aNamesWithRoom[map.MapZoomLevel];
  // An empty entry means not computed yet. A network without points has nothing to compute and
  // returns the empty list, which is then never indexed.
  if (!withRoom.empty() || aLabelTexts.empty())
    return withRoom;
  // Each name's box from its characters' advances: kerning moves a name by a pixel at most.
  const QFontMetricsF metrics(aLabelFont);
  const int height = qCeil(metrics.height());
  const std::vector<QPoint>& positions = MapPositions(paScene);
  std::vector<TMapRect> boxes(aLabelTexts.size());
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    const QString& text = aLabelTexts[index];
    qreal width = 0;
    for (const QChar character : text) {
      const int slot = aCharacterSlots[character.unicode()];
      // One character without a slot has no stored advance, so the whole text is measured instead
      // and the sum so far is discarded.
      if (slot < 0) {
        width = metrics.horizontalAdvance(text);
        break;
      }
      width += aCharacterAdvances[slot];
    }
    const QPoint topLeft = LabelPosition(positions[index]);
    // A width of 41.3 is rounded up to 42 and gets one more pixel for the kerning.
    boxes[index] = {topLeft.x(), topLeft.y(), topLeft.x() + qCeil(width) + 1, topLeft.y() + height};
  }
  withRoom = NamesWithRoom(boxes, aNamePriority);
  return withRoom;
}

// Draws an area, given in window coordinates, as the ordinary layer would show it but without the
// nearest point. DrawMap, or ScrollMap for the strip, must have brought aLines up to date there
// first.
void TMapPainter::RedrawOrdinaryPoints(QImage& paImage, const TMapScene& paScene, int paNearestPoint,
                                       const QRect& paArea)
{
  if (paArea.isEmpty())
    return;
  const TMapState& map = paScene.Map;
  // Copying from the lines layer wipes the points and names in the area, so nothing has to be
  // erased one by one.
  CopyPixels(aLines, paImage, DeviceRect(paImage, paArea));
  QPainter painter(&paImage);
  SetUpPainter(painter, map);
  const QRect inMap = paArea.translated(map.MapOffset.X, map.MapOffset.Y);
  painter.setClipRect(inMap, Qt::IntersectClip);
  // Of the points the full picture draws, those whose drawing may reach into the area: a
  // glyph may reach a little past its name's box.
  const int reach = aGlyphReach + map.MapZoomLevel + 8;
  const TMapRect shown{inMap.left(), inMap.top(), inMap.right() + 1, inMap.bottom() + 1};
  const TMapRect area = Expanded(shown, reach, reach, reach, reach);
  // The wide rectangle picks the points that may reach into the area, while the exact one decides
  // which circles and glyphs are worth drawing.
  DrawOrdinaryPoints(painter, paScene, Intersection(VisibleRect(map, LogicalSize(paImage)), area), shown,
                     paNearestPoint);
}

void TMapPainter::ComposeWindow(QImage& paWindow, const TMapScene& paScene, int paNearestPoint, const QRegion& paArea)
{
  // Copying the ordinary layer back also removes what was emphasised there before.
  for (const QRect& rect : paArea)
    CopyPixels(aOrdinary, paWindow, DeviceRect(paWindow, rect));
  // The nearest point is drawn emphasised only: where it was drawn as an ordinary one, the
  // others are drawn again without it.
  if (paNearestPoint >= 0 && !IsUserDefined(paScene.Route, &PointAt(paScene.Net, paNearestPoint)))
    RedrawOrdinaryPoints(paWindow, paScene, paNearestPoint,
                         OrdinaryAreaOf(paScene, paNearestPoint) & paArea.boundingRect());
  // Opened only now, because an image can have one active painter and RedrawOrdinaryPoints uses
  // its own.
  QPainter painter(&paWindow);
  SetUpPainter(painter, paScene.Map);
  painter.setClipRegion(paArea.translated(paScene.Map.MapOffset.X, paScene.Map.MapOffset.Y), Qt::IntersectClip);
  DrawEmphasisedPoints(painter, paScene, paNearestPoint);
}

void TMapPainter::FindSegments(const TMapScene& paScene, const TMapRect& paVisible, TSegmentLines& paSegments)
{
  // The margin of 2 pixels also finds lines just outside whose drawn pixels may touch the edge.
  // The same area is handed to PenRuns later.
  paSegments.Area = Expanded(paVisible, 2, 2, 2, 2);
  paScene.Index.SegmentsIn(NetRectOf(paScene.Map, paSegments.Area), paSegments.Visible);
}

void TMapPainter::DrawSegments(QPainter& paPainter, const TMapScene& paScene, const std::vector<QPoint>& paPositions,
                               TSegmentLines& paSegments)
{
  const std::size_t count = paSegments.Visible.size();
  const TDataPoint* const points = paScene.Net.DataPoints().data();
  paSegments.Lines.resize(count);
  paSegments.Pens.resize(count);
  paSegments.Boxes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TDataSegment& segment = SegmentAt(paScene.Net, paSegments.Visible[i]);
    // A segment holds pointers to its points, and subtracting the start of the network's point
    // array turns them into indexes. This holds only while both ends are elements of that array.
    const QPoint from = paPositions[segment.DataPoint1() - points], to = paPositions[segment.DataPoint2() - points];
    paSegments.Lines[i] = QLine(from, to);
    paSegments.Pens[i] = NetworkPenKey(segment);
    // A pixel to spare each way for how a line's ends are rounded.
    paSegments.Boxes[i] = {std::min(from.x(), to.x()) - 1, std::min(from.y(), to.y()) - 1,
                           std::max(from.x(), to.x()) + 1, std::max(from.y(), to.y()) + 1};
  }
  // The pen is set once for each run and the run's lines go out in one call. The numbers in a run
  // index Lines, not the network's segments.
  for (const TPenRun& penRun : PenRuns(paSegments.Pens, paSegments.Boxes, paSegments.Area)) {
    paSegments.Run.clear();
    for (const std::int32_t line : penRun.Lines)
      paSegments.Run.push_back(paSegments.Lines[line]);
    paPainter.setPen(NetworkPen(penRun.Pen));
    paPainter.drawLines(paSegments.Run.data(), static_cast<int>(paSegments.Run.size()));
  }
}

// paReach chooses the points to consider, and paShown leaves out stamps and glyphs that could not
// be seen. Circles are drawn during the walk, while names are gathered and drawn after it, so that
// no circle covers a name.
void TMapPainter::DrawOrdinaryPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paReach,
                                     const TMapRect& paShown, int paNearestPoint, bool paWithCircles)
{
  const TMapState& map = paScene.Map;
  const int size = map.MapZoomLevel;
  const int reach = size / 3 + 1;
  const int labelHeight = paScene.IsNamesOfDataPointsShowed ? size + 4 : 0;
  const int labelWidth = paScene.IsNamesOfDataPointsShowed ? aWidestLabel + 4 : 0;
  // Names run to the right, so points far to the left can still show part of theirs. With a widest
  // label of 201 at zoom 12 the search goes 5 + 205 = 210 pixels left, but only 5 right.
  paScene.Index.PointsIn(NetRectOf(map, Expanded(paReach, reach + labelWidth, reach, reach, reach + labelHeight)),
                         aVisible);
  const QPoint circleOrigin(size / 3, size / 3);
  // On a bitmap the circle is stamped and the names drawn in batches: only faster ways of
  // drawing them one by one, as a vector picture gets them, circles as circles and names
  // as text (on a page, see TMapVectors).
  const bool isBitmap = paPainter.paintEngine()->type() == QPaintEngine::Raster;
  const bool isStamped = isBitmap || aIsOnPage;
  if (!isStamped)
    paPainter.setPen(QPen(kBlack, 1));
  // Only the glyphs are cleared. The batches and their fonts stay, because stored glyphs refer to
  // them by index.
  for (TLabelBatch& batch : aLabelBatches) {
    batch.GlyphIndexes.clear();
    batch.Positions.clear();
  }
  const std::vector<bool>* withRoom = paScene.IsNamesOfDataPointsShowed ? &NamesWithRoomAt(paScene) : nullptr;
  std::vector<std::int32_t> named;
  const std::vector<QPoint>& positions = MapPositions(paScene);
  for (const std::int32_t index : aVisible) {
    const TDataPoint& point = PointAt(paScene.Net, index);
    // Emphasised points are drawn elsewhere, so neither their circle nor their ordinary name may
    // appear here.
    if (index == paNearestPoint || IsUserDefined(paScene.Route, &point))
      continue;
    const QPoint centre = positions[index];
    if (paWithCircles && !isStamped)
      DrawCircle(paPainter, centre, size);
    else if (paWithCircles && size / 3 > 0 &&
             Intersect(paShown, {centre.x() - reach, centre.y() - reach, centre.x() + reach, centre.y() + reach}))
      paPainter.drawImage(centre - circleOrigin, aCircle);
    // A point whose name has no room still gets its circle.
    if (!withRoom || !(*withRoom)[index])
      continue;
    if (isBitmap)
      AddLabel(index, LabelPosition(centre), paShown);
    else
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
    // The positions already include each label's place on the map, so the run is drawn from the
    // origin.
    paPainter.drawGlyphRun(QPointF(0, 0), run);
  }
  paPainter.setFont(aLabelFont);
  // Text is drawn from its baseline, while LabelPosition gives the top-left corner; the ascent
  // leads from one to the other.
  const int ascent = QFontMetrics(aLabelFont).ascent();
  for (const std::int32_t index : named)
    DrawName(paPainter, LabelPosition(positions[index]) + QPoint(0, ascent), aLabelTexts[index], kBlue, aIsOnPage);
}

// Adds a name's glyphs to the batches of their fonts and draws nothing itself. It first tries the
// quick way from single characters and, if that fails, uses the name's full layout, which may span
// several fonts and so several batches.
void TMapPainter::AddLabel(int paPoint, QPoint paTopLeft, const TMapRect& paShown)
{
  // A glyph drawn wholly outside what shows would only be clipped away.
  const QRectF shown = QRectF(paShown.Left, paShown.Top, paShown.Right - paShown.Left, paShown.Bottom - paShown.Top)
                           .adjusted(-aGlyphReach, -aGlyphReach, aGlyphReach, aGlyphReach);
  const auto add = [&](int paBatch, quint32 paGlyph, QPointF paPosition) {
    if (const QPointF position = paPosition + paTopLeft; shown.contains(position)) {
      aLabelBatches[paBatch].GlyphIndexes.append(paGlyph);
      aLabelBatches[paBatch].Positions.append(position);
    }
  };
  if (PlaceFromCharacters(aLabelTexts[paPoint])) {
    for (const TPlacedGlyph& glyph : aPlaced)
      add(glyph.Batch, glyph.Index, glyph.Position);
    return;
  }
  for (const QGlyphRun& run : Label(paPoint)) {
    const int batch = BatchOf(run.rawFont());
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i)
      add(batch, glyphs[i], positions[i]);
  }
}

void TMapPainter::DrawEmphasisedPoints(QPainter& paPainter, const TMapScene& paScene, int paNearestPoint)
{
  const TMapState& map = paScene.Map;
  const int size = map.MapZoomLevel + 2;
  // At zoom 10 the size is 12, the pen 26 and the name's cell 33 pixels high, three times the
  // ordinary cell and 3 more.
  const int penWidth = 2 * map.MapZoomLevel + 6;
  const QFont font = MapFont(3 * map.MapZoomLevel + 3, true);
  const int ascent = QFontMetrics(font).ascent();
  paPainter.setFont(font);
  auto draw = [&](const TDataPoint& paPoint, const QColor& paColour) {
    const QPoint centre = MapPosition(map, paPoint);
    DrawEmphasisedCircle(paPainter, centre, size, penWidth, paColour);
    // IndexOfArray must be the point's place in the network's list, as the texts are stored in
    // that order. Outlines are used only on a page, and not when the painter draws on a bitmap.
    DrawName(paPainter, LabelPosition(centre) + QPoint(0, ascent), aLabelTexts[paPoint.IndexOfArray()], kMaroon,
             aIsOnPage && paPainter.paintEngine()->type() != QPaintEngine::Raster);
  };
  // The nearest point comes first, so if it is also a user-defined point of the route, the fuchsia
  // disk of the same size covers the lime one.
  if (paNearestPoint >= 0)
    draw(PointAt(paScene.Net, paNearestPoint), kLime);
  if (paScene.Route)
    for (const TDataPoint* point : paScene.Route->UserDefinedDataPointsOfRoute())
      draw(*point, kFuchsia);
}
