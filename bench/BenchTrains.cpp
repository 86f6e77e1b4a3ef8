#include "bench/BenchTrains.h"

#include "bench/BenchData.h"
#include "charging/Unit_TConfig.h"
#include "workset/Unit_WorkingSetState.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
const TFormatSettings kSettings = CzechFormatSettings();

// The points joined to the first point of the network's largest part, as references.
const std::vector<std::string>& JoinedPoints()
{
  static const std::vector<std::string> joined = [] {
    const auto& all = NationalNetwork().DataPoints();
    std::vector<std::vector<std::string>> parts(all.size());
    std::vector<const TDataPoint*> firsts;
    for (const auto& point : all) {
      std::size_t part = 0;
      while (part < firsts.size() && !NationalPoints().AreJoined(*firsts[part], point))
        ++part;
      if (part == firsts.size())
        firsts.push_back(&point);
      parts[part].push_back(NationalPoints().ReferenceTo(point));
    }
    return *std::max_element(parts.begin(), parts.end(),
                             [](const auto& paA, const auto& paB) { return paA.size() < paB.size(); });
  }();
  return joined;
}
}  // namespace

const TNetworkPoints& NationalPoints()
{
  static const TNetworkPoints points(NationalNetwork());
  return points;
}

std::string TrainFields(int paIndex)
{
  char fields[96];
  std::snprintf(fields, sizeof fields, "Vlak %d;%d;%d;%d;%d;0;0;%d;0;%d", paIndex, paIndex % 2, paIndex % 7 == 0,
                paIndex % 3 == 0, paIndex % 4 == 0, paIndex % 5 == 0, 100 + paIndex % 3000);
  return fields;
}

std::vector<std::string> RoutePoints(std::mt19937& paRandom)
{
  const std::vector<std::string>& joined = JoinedPoints();
  std::vector<std::string> points;
  const std::size_t count = 2 + paRandom() % 4;
  while (points.size() < count) {
    const std::string& point = joined[paRandom() % joined.size()];
    if (points.empty() || points.back() != point)
      points.push_back(point);
  }
  return points;
}

const std::string& WorkingSetFile(int paTrains)
{
  static std::map<int, std::string> files;
  auto [made, isNew] = files.try_emplace(paTrains);
  if (isNew) {
    TWorkingSetFile file;
    file.PointsFile = NationalNetworkFiles().Points;
    file.SegmentsFile = NationalNetworkFiles().Segments;
    for (const auto& config : ConfigsOf2011To2013(kSettings)) {
      const auto lines = config->ToLines(kSettings);
      file.RuleSets.emplace_back(lines.begin(), lines.end());
    }
    std::mt19937 random(99);
    for (int i = 0; i < paTrains; ++i)
      file.TrainsOnNetwork.push_back({TrainFields(i), i % 2 ? "cheapest" : "shortest", RoutePoints(random)});
    made->second = ScratchFile("workset-" + std::to_string(paTrains) + ".rovek");
    WriteWorkingSetFile(made->second, file);
  }
  return made->second;
}

TWorkingState OpenWorkingSet(const std::string& paFile, int paTrains)
{
  std::vector<std::string> problems;
  const TWorkingSetFile file = ReadWorkingSetFile(paFile, problems);
  TWorkingState state;
  state.Settings = kSettings;
  RestoreWorkingSet(state, file, LoadWorkingSetNetwork(file, kSettings, problems), problems);
  RequireSame(problems.empty() && state.TrainsOnNet.size() == static_cast<std::size_t>(paTrains),
              "the working set opened");
  return state;
}
