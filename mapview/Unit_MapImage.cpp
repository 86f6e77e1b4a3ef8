#include "mapview/Unit_MapImage.h"

#include "widgets/Unit_Export.h"
#include "mapview/Unit_PngWriter.h"
#include "platform/Unit_TextFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <vector>

namespace {
constexpr int kSvgResolution = 96;

void SavePng(const std::string& paFileName, const TMapScene& paScene, QSize paSize, int paStripRows)
{
  TPngWriter writer(paFileName, static_cast<std::uint32_t>(paSize.width()),
                    static_cast<std::uint32_t>(paSize.height()));
  TMapPainter painter;
  std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(paSize.width()));
  for (int top = 0; top < paSize.height(); top += paStripRows) {
    // Each strip is the picture's window a strip lower down the map.
    TMapState stripMap = paScene.Map;
    stripMap.MapOffset.Y += top;
    const bool isNamesShowed = paScene.IsNamesOfDataPointsShowed;
    const TMapScene strip{paScene.Net, paScene.Index, stripMap, paScene.Route, isNamesShowed, paScene.Background};
    QImage pixels(paSize.width(), std::min(paStripRows, paSize.height() - top), QImage::Format_RGB32);
    {
      QPainter onStrip(&pixels);
      painter.DrawPicture(onStrip, pixels.size(), strip);
    }
    for (int y = 0; y < pixels.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        row[3 * x] = static_cast<std::uint8_t>(qRed(line[x]));
        row[3 * x + 1] = static_cast<std::uint8_t>(qGreen(line[x]));
        row[3 * x + 2] = static_cast<std::uint8_t>(qBlue(line[x]));
      }
      writer.AppendRow(row.data());
    }
  }
  writer.Finish();
}

// The SVG generator does not tell a failed write, so the picture is made in memory and saved
// by the one save that tells every failure and replaces the file only when whole.
void SaveSvg(const std::string& paFileName, const TMapScene& paScene, QSize paSize)
{
  QBuffer picture;
  picture.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&picture);
    svg.setSize(paSize);
    svg.setViewBox(QRect(QPoint(0, 0), paSize));
    // The page's size goes out in millimetres: at the 96 pixels to the inch of CSS, a
    // browser shows the picture at its own size in pixels.
    svg.setResolution(kSvgResolution);
    svg.setTitle("ROVEK 2");
    QPainter painter;
    if (!painter.begin(&svg))
      ThrowSaveFailed(paFileName, "soubor nelze založit");
    TMapPainter().DrawPicture(painter, paSize, paScene);
    painter.end();
  }
  SaveFileBytes(paFileName, std::string_view(picture.data().constData(), static_cast<std::size_t>(picture.size())));
}
}

std::optional<TMapImageFormat> MapImageFormatOf(const QString& paFileName)
{
  const QString suffix = QFileInfo(paFileName).suffix().toLower();
  if (suffix == "png")
    return TMapImageFormat::Png;
  if (suffix == "svg")
    return TMapImageFormat::Svg;
  return std::nullopt;
}

void SaveMapImage(const std::string& paFileName, TMapImageFormat paFormat, const TMapScene& paScene, QSize paSize,
                  int paStripRows)
{
  if (paFormat == TMapImageFormat::Svg) {
    SaveSvg(paFileName, paScene, paSize);
    return;
  }
  // A PNG of the whole network is written strip by strip, never whole in memory.
  const std::string temporaryName = CreateFileBeside(paFileName);
  try {
    SavePng(temporaryName, paScene, paSize, paStripRows);
  } catch (...) {
    RemoveFile(temporaryName);
    throw;
  }
  ReplaceFile(paFileName, temporaryName);
}
