#pragma once
// The map saved as a picture, drawn by the map's own painter: as PNG, drawn and written
// in strips so that the whole network at the highest zoom level never needs a bitmap of
// its own size, or as SVG, lines and names as vectors and text.
#include "mapview/Unit_MapPainter.h"

#include <QSize>
#include <QString>

#include <optional>
#include <string>

enum class TMapImageFormat { Png, Svg };

// The format the file name's extension asks for, or none.
std::optional<TMapImageFormat> MapImageFormatOf(const QString& paFileName);

inline constexpr int kMapImageStripRows = 256;

// Saves the picture of paSize at the scene's map offset, as DrawPicture draws it; the file
// is replaced only once complete. A PNG is drawn paStripRows rows at a time. Throws
// EInOutError.
void SaveMapImage(const std::string& paFileName, TMapImageFormat paFormat, const TMapScene& paScene, QSize paSize,
                  int paStripRows = kMapImageStripRows);
