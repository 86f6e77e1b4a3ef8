#pragma once
// The map picture: segments coloured by line category, dotted where not electrified,
// points with their names where they have room (and numbers where a name is shared),
// drawn at the picture's device pixel ratio, the current route underlaid in yellow, the
// hovered point and the route's points emphasised. Only the window the view shows is
// drawn; the spatial index tells what lies in it.
#include "map/Unit_MapGeometry.h"
#include "map/Unit_MapSpatialIndex.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegion>

#include <array>
#include <functional>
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

// How a vector picture draws the points: as a picture of its own, circles as circles and
// names as text; or on a page of a document, whose text is its own (the names the outlines
// of their letters) and whose writer writes each circle as four curves, thousands a picture
// (the circles the bitmap's stamp, which it writes once).
enum class TMapVectors { Picture, OnPage };

class TMapPainter
{
public:
  // Draws the map as the view shows it: paWindow's size, the map's pixel at the map offset
  // in its top-left corner, the background colour around the map. paNearestPoint is a
  // position in DataPoints, or -1.
  void DrawMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint);
  // The same picture; when paWindow still holds this painter's last picture of the same
  // scene (network, view, route, names, colour and size alike), only the parts that show
  // the nearest point, the last one and the new one, are drawn again, from the layers kept
  // from the last full picture. Returns what changed of paWindow.
  QRegion UpdateMap(QImage& paWindow, const TMapScene& paScene, int paNearestPoint);
  // The picture DrawMap draws into a window of paSize, without a hovered point, on any
  // painter (within its clip): a strip of a picture too large for one image, a vector
  // picture. The painter is left as it was.
  void DrawPicture(QPainter& paPainter, QSize paSize, const TMapScene& paScene,
                   TMapVectors paVectors = TMapVectors::Picture);

private:
  // What a picture was drawn of, to tell whether a window still shows it.
  struct TDrawnScene
  {
    const TTrafficNet* Net = nullptr;
    std::uint64_t NetGeneration = 0;
    TMapState Map;
    const TRouteOnNet* Route = nullptr;
    std::vector<const TDataSegment*> RouteSegments;
    std::vector<const TDataPoint*> RoutePoints;
    bool IsNamesOfDataPointsShowed = false;
    QColor Background;
    QSize Size;
    qint64 WindowKey = 0;  // the window's cache key right after the drawing
    int NearestPoint = -1;
  };
  TDrawnScene SceneOf(const QImage& paWindow, const TMapScene& paScene, int paNearestPoint) const;
  // Readies the names for the network, zoom level and device pixel ratio: each is placed
  // from its characters when drawn, or laid out whole when first drawn (Label) and kept
  // while they stay the same.
  void PrepareLabels(const TMapScene& paScene, qreal paRatio);
  const QList<QGlyphRun>& Label(int paPoint);
  // Places the glyphs of a name in aPlaced from the glyphs of its characters and the
  // advances of its pairs of characters; false where those would not give its layout.
  bool PlaceFromCharacters(const QString& paText);
  // How far the second character of a pair stands from the first, as a layout of the pair
  // places it; infinite where that layout is not the two characters' glyphs side by side.
  double PairAdvance(int paFirst, int paSecond);
  // The batch of the font, added when first asked for.
  int BatchOf(const QRawFont& paFont);
  // A painter on the window drawing in map pixels, kept within the map.
  static void SetUpPainter(QPainter& paPainter, const TMapState& paMap);
  // The route underlaid and the network's segments; the points over them.
  void DrawLines(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible);
  // The same on the whole of a layer of the window, in bands drawn side by side on the
  // machine's cores where there are many lines.
  void DrawLinesInBands(QImage& paLayer, const TMapScene& paScene, const TMapRect& paVisible);
  // Calls paDraw for each band of paVisible with a painter on paLayer clipped to it, the
  // bands on threads of their own but the first; paBands of them.
  static void DrawInBands(QImage& paLayer, const TMapState& paMap, const TMapRect& paVisible, int paBands,
                          const std::function<void(QPainter&, int)>& paDraw);
  void DrawPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paVisible, int paNearestPoint);
  // The segments that may show in paVisible, found in the index, each a line of its pen.
  struct TSegmentLines
  {
    TMapRect Area;
    std::vector<std::int32_t> Visible;
    std::vector<QLine> Lines, Run;
    std::vector<int> Pens;
    std::vector<TMapRect> Boxes;
  };
  void FindSegments(const TMapScene& paScene, const TMapRect& paVisible, TSegmentLines& paSegments);
  // Draws them; touches nothing of the painter's own, so bands may be drawn at once.
  static void DrawSegments(QPainter& paPainter, const TMapScene& paScene, const std::vector<QPoint>& paPositions,
                           TSegmentLines& paSegments);
  static void DrawRouteUnderlay(QPainter& paPainter, const TMapScene& paScene);
  // The ordinary points among those whose circle or name may reach into paReach (map pixels).
  // Only what shows in paShown (map pixels, within paReach) is drawn.
  void DrawOrdinaryPoints(QPainter& paPainter, const TMapScene& paScene, const TMapRect& paReach,
                          const TMapRect& paShown, int paNearestPoint, bool paWithCircles = true);
  // The circles of the ordinary points in paVisible stamped on the whole of a layer of the
  // window, in bands side by side as the lines; DrawOrdinaryPoints then adds their names.
  void StampCirclesInBands(QImage& paLayer, const TMapScene& paScene, const TMapRect& paVisible);
  // The window pixels that a point's drawing, ordinary or emphasised, may cover.
  QRect AreaOf(const TMapScene& paScene, int paPoint);
  // The window pixels that a point's drawing as an ordinary point may cover.
  QRect OrdinaryAreaOf(const TMapScene& paScene, int paPoint);
  // Every point's map pixel at the scene's zoom level, worked out when first asked for.
  const std::vector<QPoint>& MapPositions(const TMapScene& paScene);
  // Which ordinary names have room at the scene's zoom level, placed when first asked for.
  const std::vector<bool>& NamesWithRoomAt(const TMapScene& paScene);
  // A pan of the last picture: its pixels moved and only what they uncover drawn anew,
  // with the strips of lines clipped at the edges. False where most would be drawn anew.
  bool ScrollMap(QImage& paWindow, const TMapScene& paScene);
  // Where a line runs past the window's edge, it is drawn as clipped there: so that a pan
  // draws it as a whole picture would, the strips along the edges that hold such lines,
  // at the window's old place or its new, are drawn anew. Adds them to paStrips, in the
  // window's logical pixels at the new place.
  void AddClippedLineStrips(const TMapScene& paScene, TMapPoint paOffset, QSize paDeviceSize, QRegion& paStrips) const;
  // Draws the ordinary points in paArea (window pixels) of paImage anew over the lines,
  // but the nearest point, as DrawMap draws them.
  void RedrawOrdinaryPoints(QImage& paImage, const TMapScene& paScene, int paNearestPoint, const QRect& paArea);
  // The window within paArea made from the layers: the ordinary points, the nearest point's
  // own drawing taken out, and the emphasised points over them.
  void ComposeWindow(QImage& paWindow, const TMapScene& paScene, int paNearestPoint, const QRegion& paArea);
  // Adds the glyphs of a name that may show in paShown (map pixels) to their batches.
  void AddLabel(int paPoint, QPoint paTopLeft, const TMapRect& paShown);
  void DrawEmphasisedPoints(QPainter& paPainter, const TMapScene& paScene, int paNearestPoint);

  // Whether DrawPicture draws on a page (TMapVectors::OnPage).
  bool aIsOnPage = false;
  std::uint64_t aLabelsNetGeneration = 0;  // none: generations start at 1
  int aLabelsZoom = 0;
  qreal aLabelsRatio = 0;
  // Per point, the name drawn beside it.
  std::vector<QString> aLabelTexts;
  // Every character the names use, once.
  QString aLabelCharacters;
  QFont aLabelFont;
  // An ordinary point's circle, drawn once per zoom level and stamped at every point.
  QImage aCircle;
  // Per point, the glyphs of its name placed from the name's top-left corner, once laid out.
  std::vector<QList<QGlyphRun>> aLabels;
  std::vector<bool> aIsLabelLaidOut;
  // Laying out 200,000 names one by one takes seconds, and almost all are placed as their
  // characters alone and in pairs are: per UTF-16 unit its place in aLabelCharacters (-1
  // for surrogates and past the first kPlacedCharacters), per such character its glyph as
  // a name of it alone places it (batch -1: laid out otherwise), per pair of them the
  // advance (PairAdvance, NaN until first asked for).
  struct TPlacedGlyph
  {
    int Batch = -1;
    quint32 Index = 0;
    QPointF Position;
  };
  static constexpr int kPlacedCharacters = 1024;
  std::vector<std::int16_t> aCharacterSlots;
  std::vector<TPlacedGlyph> aCharacterGlyphs;
  std::vector<double> aPairAdvances;
  std::vector<TPlacedGlyph> aPlaced;
  // The longest name in characters, and at the zoom level no name is wider than aWidestLabel.
  int aLongestLabel = 0;
  int aWidestLabel = 0;
  // How far a glyph may reach from its position.
  int aGlyphReach = 0;
  // The names to draw, gathered per font, so that one call draws them all.
  struct TLabelBatch
  {
    QRawFont Font;
    QList<quint32> GlyphIndexes;
    QList<QPointF> Positions;
  };
  std::vector<TLabelBatch> aLabelBatches;
  std::vector<std::int32_t> aVisible;
  // Per band of the window, its segments.
  std::vector<TSegmentLines> aSegmentBands;
  std::vector<QPoint> aPositions;
  std::uint64_t aPositionsNetGeneration = 0;
  TMapState aPositionsMap;  // its offset left at (0, 0)
  // Per character of aLabelCharacters placed, its advance, for the boxes of the names.
  std::vector<qreal> aCharacterAdvances;
  // The order in which names get their room, and per zoom level which have it, for the
  // network and map size they were placed on.
  std::vector<std::int32_t> aNamePriority;
  std::array<std::vector<bool>, kMaxZoomLevel + 1> aNamesWithRoom;
  std::uint64_t aNamesNetGeneration = 0;
  TMapPoint aNamesBaseSize;
  // The layers of the last full picture: its background, route and segments, and the same
  // with the ordinary points over them (the window adds the emphasised ones).
  QImage aLines;
  QImage aOrdinary;
  TDrawnScene aDrawn;
};

// A font whose cells are at most paCellHeight pixels high.
QFont MapFont(int paCellHeight, bool paIsBold);
