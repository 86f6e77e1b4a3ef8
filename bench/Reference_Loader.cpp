#include "bench/Reference_Loader.h"

#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {
bool ReadLine(TTextReader& paReader, std::string& paLine)
{
  if (!paReader.ReadLine(paLine))
    return false;
  std::erase(paLine, '\r');
  return true;
}

std::string ReadWholeFile(const std::string& paFileName)
{
  std::string bytes;
  if (std::FILE* file = std::fopen(paFileName.c_str(), "rb")) {
    char block[1 << 16];
    for (std::size_t count; (count = std::fread(block, 1, sizeof block, file)) > 0;)
      bytes.append(block, count);
    std::fclose(file);
  }
  return bytes;
}

// Calls paUse with the fields of every line, split at '|' (up to ten of them).
template <typename TUse>
void ForEachLine(std::string_view paText, const TUse& paUse)
{
  std::string_view fields[10];
  while (!paText.empty()) {
    const char* end = static_cast<const char*>(std::memchr(paText.data(), '\n', paText.size()));
    std::string_view line = paText.substr(0, end ? static_cast<std::size_t>(end - paText.data()) : paText.size());
    paText.remove_prefix(std::min(paText.size(), line.size() + 1));
    if (line.ends_with('\r'))
      line.remove_suffix(1);
    std::size_t count = 0;
    for (; count < std::size(fields); ++count) {
      const char* bar = static_cast<const char*>(std::memchr(line.data(), '|', line.size()));
      if (!bar) {
        fields[count++] = line;
        break;
      }
      fields[count] = line.substr(0, static_cast<std::size_t>(bar - line.data()));
      line.remove_prefix(fields[count].size() + 1);
    }
    paUse(fields, count);
  }
}

template <typename TNumber>
TNumber NumberOf(std::string_view paText)
{
  TNumber value{};
  std::from_chars(paText.data(), paText.data() + paText.size(), value);
  return value;
}

std::int64_t KeyOf(std::int32_t paNumber, std::int32_t paDistrictCode)
{
  return static_cast<std::int64_t>(paNumber) * 256 + paDistrictCode;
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

TMinimalNet LoadMinimalNet(const std::string& paPathDB, const std::string& paPathDU)
{
  TMinimalNet net;
  std::vector<std::pair<std::int64_t, std::int32_t>> keys;
  ForEachLine(DecodeCp1250(ReadWholeFile(paPathDB)), [&](const std::string_view* paFields, std::size_t) {
    const std::int32_t number = NumberOf<std::int32_t>(paFields[1]);
    const auto district = NumberOf<std::uint8_t>(paFields[2]);
    keys.emplace_back(KeyOf(number, district), static_cast<std::int32_t>(net.DataPoints.size()));
    net.DataPoints.push_back({number, NumberOf<std::int32_t>(paFields[4]), NumberOf<std::int32_t>(paFields[5]),
                              static_cast<std::uint32_t>(net.Names.size()), district});
    net.Names += paFields[3];
  });
  std::sort(keys.begin(), keys.end());
  const auto find = [&](std::string_view paNumber, std::string_view paDistrictCode) {
    const std::int64_t key = KeyOf(NumberOf<std::int32_t>(paNumber), NumberOf<std::int32_t>(paDistrictCode));
    return std::lower_bound(keys.begin(), keys.end(), std::make_pair(key, std::int32_t{0}))->second;
  };
  std::vector<std::int32_t> degrees(net.DataPoints.size() + 1, 0);
  ForEachLine(ReadWholeFile(paPathDU), [&](const std::string_view* paFields, std::size_t) {
    TReferenceSegment segment{find(paFields[1], paFields[2]), find(paFields[4], paFields[5]), 0, paFields[7][0],
                              paFields[8] != "0"};
    std::string decimal(paFields[6]);
    std::replace(decimal.begin(), decimal.end(), ',', '.');
    segment.Length = NumberOf<double>(decimal);
    ++degrees[segment.DataPoint1];
    ++degrees[segment.DataPoint2];
    net.DataSegments.push_back(segment);
  });
  net.FirstIncidence.assign(1, 0);
  for (std::size_t i = 0; i < net.DataPoints.size(); ++i)
    net.FirstIncidence.push_back(net.FirstIncidence.back() + degrees[i]);
  net.Incidences.resize(net.FirstIncidence.back());
  std::vector<std::int32_t> next(net.FirstIncidence.begin(), net.FirstIncidence.end() - 1);
  for (std::size_t i = 0; i < net.DataSegments.size(); ++i)
    for (const std::int32_t end : {net.DataSegments[i].DataPoint1, net.DataSegments[i].DataPoint2})
      net.Incidences[next[end]++] = static_cast<std::int32_t>(i);
  return net;
}
