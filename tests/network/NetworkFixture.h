/*
 * Turns short texts into a loaded TTrafficNet. A test joins the lines of PointLine and SegmentLine
 * into two texts, TNetworkFiles writes them to a temporary folder, and Load reads them back
 * through the network's own constructor. PointNamed and NamesOf then translate between names and
 * point pointers, so that expected ways can be written as plain text.
 */
#pragma once
// Networks for the tests: exchange-file lines written in Windows-1250 and loaded.
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>

// A points-file line.
inline std::string PointLine(int paNumber, int paDistrict, const std::string& paName, int paX = 0, int paY = 0)
{
  // PointLine(1, 1, "A") gives 0054|1|1|A|0|0 with CR LF after it.
  return "0054|" + std::to_string(paNumber) + "|" + std::to_string(paDistrict) + "|" + paName + "|" +
         std::to_string(paX) + "|" + std::to_string(paY) + "\r\n";
}

// A segments-file line.
inline std::string SegmentLine(int paNumber1, int paDistrict1, int paNumber2, int paDistrict2,
                               const std::string& paLength, const std::string& paCategory = "C",
                               const std::string& paElectrification = "1")
{
  // The length is passed as text, so a test settles its exact spelling, such as 2.5.
  return "0054|" + std::to_string(paNumber1) + "|" + std::to_string(paDistrict1) + "|0054|" +
         std::to_string(paNumber2) + "|" + std::to_string(paDistrict2) + "|" + paLength + "|" + paCategory + "|" +
         paElectrification + "\r\n";
}

// The two files of a network, from UTF-8 texts.
class TNetworkFiles
{
public:
  TNetworkFiles(const std::string& paPoints, const std::string& paSegments)
  {
    WriteBytes(PointsFile(), EncodeCp1250(paPoints));
    WriteBytes(SegmentsFile(), EncodeCp1250(paSegments));
  }
  std::string PointsFile() const { return aFolder.File("net.db"); }
  std::string SegmentsFile() const { return aFolder.File("net.du"); }
  std::unique_ptr<TTrafficNet> Load(const TFormatSettings& paSettings = CzechFormatSettings()) const
  {
    return std::make_unique<TTrafficNet>(PointsFile(), SegmentsFile(), paSettings);
  }

private:
  TTemporaryFolder aFolder;
};

// The temporary TNetworkFiles lives to the end of the return statement, so its folder is there
// throughout the loading.
inline std::unique_ptr<TTrafficNet> LoadNetwork(const std::string& paPoints, const std::string& paSegments)
{
  return TNetworkFiles(paPoints, paSegments).Load();
}

// Walks the points in the network's order and returns the first of that name. The pointer leads
// into the network, which must outlive it. An unknown name throws, so callers needn't test for
// null.
inline const TDataPoint* PointNamed(const TTrafficNet& paNet, const std::string& paName)
{
  for (const auto& point : paNet.DataPoints())
    if (point.Name() == paName)
      return &point;
  throw std::logic_error("no point " + paName);
}

// The names of the points, joined by spaces.
template <typename TPoints>
std::string NamesOf(const TPoints& paPoints)
{
  std::string text;
  for (const TDataPoint* point : paPoints)
    text.append(text.empty() ? "" : " ").append(point->Name());
  return text;
}
