#include "bench/BenchData.h"

#include "bench/Summary.h"
#include "platform/Unit_TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

// A folder of generated files, removed at exit.
class TScratchFolder
{
public:
  TScratchFolder()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "rovek-bench-XXXXXX").string();
    aPath = mkdtemp(pattern.data());
  }
  ~TScratchFolder() { std::filesystem::remove_all(aPath); }
  std::string File(const std::string& paName) const { return (aPath / paName).string(); }

private:
  std::filesystem::path aPath;
};

TScratchFolder& Scratch()
{
  static TScratchFolder folder;
  return folder;
}

// A grid of points, numbered as in the national codebook and named with several words,
// joined by every east-west segment and as many north-south ones as are still wanted, in
// shuffled order, so that the network is connected and the files look like real ones.
TNetworkFileNames GenerateNetwork(const std::string& paName, int paWidth, int paHeight, int paSegments)
{
  const TNetworkFileNames files{Scratch().File(paName + ".db"), Scratch().File(paName + ".du")};
  std::mt19937 random(20240611);
  const auto number = [](int paPoint) { return std::to_string(10000 + paPoint) + "|" + std::to_string(paPoint % 10); };
  {
    std::ofstream points(files.Points, std::ios::binary);
    for (int point = 0; point < paWidth * paHeight; ++point)
      points << EncodeCp1250("0054|" + number(point) + "|Stanice " + std::to_string(point) + " zastávka|" +
                             std::to_string(point % paWidth * 10) + "|" + std::to_string(point / paWidth * 10) +
                             "\r\n");
  }
  std::vector<std::pair<int, int>> ends;
  for (int y = 0; y < paHeight; ++y)
    for (int x = 0; x + 1 < paWidth; ++x)
      ends.emplace_back(y * paWidth + x, y * paWidth + x + 1);
  for (int y = 0; y + 1 < paHeight && static_cast<int>(ends.size()) < paSegments; ++y)
    for (int x = 0; x < paWidth && static_cast<int>(ends.size()) < paSegments; x += 1)
      ends.emplace_back(y * paWidth + x, (y + 1) * paWidth + x);
  std::shuffle(ends.begin(), ends.end(), random);
  const char* categories[] = {"E", "C", "C", "R", "R", "K", "H"};
  std::ofstream segments(files.Segments, std::ios::binary);
  for (const auto& [from, to] : ends)
    segments << "0054|" << number(from) << "|0054|" << number(to) << "|" << 1 + random() % 9 << "." << random() % 1000
             << "|" << categories[random() % 7] << "|" << random() % 2 << "\r\n";
  return files;
}

}  // namespace

std::string ScratchFile(const std::string& paName) { return Scratch().File(paName); }

const TNetworkFileNames& NationalNetworkFiles()
{
  static const TNetworkFileNames files = [] {
    const TNetworkFileNames national{"../shared/data/cz/cz.db", "../shared/data/cz/cz.du"};
    if (std::filesystem::exists(national.Points) && std::filesystem::exists(national.Segments)) {
      ReportLine("national network: ../shared/data/cz");
      return national;
    }
    ReportLine("national network: not found from here, a generated one of 4,000 points instead");
    return GenerateNetwork("national", 80, 50, 5800);
  }();
  return files;
}

const TNetworkFileNames& LargeNetworkFiles()
{
  static const TNetworkFileNames files = GenerateNetwork("large", 500, 400, 300000);
  return files;
}

TTrafficNet& NationalNetwork()
{
  static TTrafficNet net(NationalNetworkFiles().Points, NationalNetworkFiles().Segments, CzechFormatSettings());
  return net;
}

void RequireSame(bool paIsSame, const std::string& paWhat)
{
  if (paIsSame)
    return;
  std::fprintf(stderr, "rovek-bench: results differ from the reference: %s\n", paWhat.c_str());
  std::exit(1);
}

double ResidentMegabytes()
{
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TBatchProgress TBatchMemory::Progress()
{
  return [this](std::uint64_t paRead, std::uint64_t paTotal) {
    if (aAtTenth == 0 && paRead * 10 >= paTotal)
      aAtTenth = ResidentMegabytes();
    return true;
  };
}

void TBatchMemory::Report(const std::string& paName) const
{
  char line[160];
  std::snprintf(line, sizeof line, "%s memory: %.1f MB resident at a tenth of the file, %.1f MB at its end",
                paName.c_str(), aAtTenth, aAtEnd);
  ReportLine(line);
}
