#include "bench/Reference_Loader.h"

#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"

#include <algorithm>

namespace {
bool ReadLine(TTextReader& paReader, std::string& paLine)
{
  if (!paReader.ReadLine(paLine))
    return false;
  std::erase(paLine, '\r');
  return true;
}
}  // namespace

TReferenceNet LoadReferenceNet(const std::string& paPathDB, const std::string& paPathDU)
{
  TReferenceNet net;
  std::string line;
  std::vector<std::string> f;
  TTextReader points(paPathDB, TLineBreaks::LineFeed);
  while (ReadLine(points, line)) {
    SplitDelimitedTextKeepingSpaces(line, '|', f);
    if (f.at(0) != "0054")
      continue;
    const auto district = static_cast<std::uint8_t>(StrToInt(f.at(2)));
    const std::string name = f.at(3);
    const std::int32_t x = StrToInt(f.at(4)), y = StrToInt(f.at(5));
    net.DataPoints.push_back({StrToInt(f.at(1)), district, name, x, y});
  }
  TTextReader segments(paPathDU, TLineBreaks::LineFeed);
  while (ReadLine(segments, line)) {
    SplitDelimitedText(line, '|', f);
    if (f.at(0) != "0054" || f.at(3) != "0054")
      continue;
    int end1 = -1, end2 = -1;
    for (std::size_t i = 0; i < net.DataPoints.size() && (end1 < 0 || end2 < 0); ++i) {
      const TReferencePoint& point = net.DataPoints[i];
      if (StrToInt(f.at(1)) == point.Number && StrToInt(f.at(2)) == point.DistrictCode)
        end1 = static_cast<int>(i);
      if (StrToInt(f.at(4)) == point.Number && StrToInt(f.at(5)) == point.DistrictCode)
        end2 = static_cast<int>(i);
    }
    if (end1 < 0 || end2 < 0)
      continue;
    std::string length = f.at(6);
    if (const auto stop = length.find('.'); stop != std::string::npos)
      length[stop] = ',';
    const std::string electrification = f.at(8).empty() ? "0" : f.at(8);
    net.DataSegments.push_back({end1, end2, StrToFloat(length, ","), f.at(7).at(0), electrification[0] != '0'});
  }
  return net;
}
