// The line of a train on the network, on a small network with a key that two points share:
// a line gives a train, is skipped, or fails with a conversion error (a route that cannot be
// laid through its points among them); the line of a train, its route laid, reads back as
// a train whose line is the same: points with their "#k", route type, ETCS=, MPK= and STOPS=.
#include "fuzz/FuzzSupport.h"
#include "network/Unit_TTrafficNet.h"
#include "platform/Unit_Errors.h"
#include "trains/Unit_RoutePoints.h"
#include "trains/Unit_TRouteOnNet.h"
#include "trains/Unit_TrainFile.h"

#include <memory>

namespace {

// Alfa, Beta and Gama in a triangle, Epsilon beyond Gama, a second point of Beta's key
// beside Epsilon, Delta on its own.
struct TNetwork
{
  TTrafficNet Net;
  TNetworkPoints Points;

  TNetwork()
      : Net(WriteTemporaryFile("net.db",
                               "0054|1|1|Alfa|0|0\r\n0054|2|1|Beta|10|0\r\n0054|3|1|Gama|20|0\r\n"
                               "0054|2|1|Beta druha|30|10\r\n0054|5|1|Epsilon|30|0\r\n"
                               "0054|9|9|Delta|90|90\r\n"),
            WriteTemporaryFile("net.du",
                               "0054|1|1|0054|2|1|10|C|1\r\n0054|2|1|0054|3|1|5|R|0\r\n"
                               "0054|1|1|0054|3|1|20|E|1\r\n0054|3|1|0054|5|1|7|C|1\r\n"
                               "0054|2|1|0054|5|1|4,5|C|0\r\n"),
            CzechFormatSettings()),
        Points(Net)
  {
  }
};

const TNetwork& Network()
{
  static const TNetwork network;
  return network;
}

// The line of the train read from paLine with its route laid, or none for a line that
// gives no train.
std::unique_ptr<std::string> LineOfTrain(const std::string& paLine, bool paMustRead)
{
  const TFormatSettings settings = CzechFormatSettings();
  std::unique_ptr<TTrain> train;
  try {
    train = ParseTrainOnNetLine(paLine, Network().Points, settings);
  } catch (const EConvertError& e) {
    if (paMustRead)
      Finding("the line of a train does not read back: " + paLine + ": " + e.what());
    return nullptr;
  }
  if (!train)
    return nullptr;
  TRouteOnNet& route = *train->RouteOnNetwork();
  Check(route.StopsAtUserPoints().size() == route.UserDefinedDataPointsOfRoute().size(), "a stop beside each point");
  if (route.IsComplete())
    route.CalculateRoute(Network().Net);
  return std::make_unique<std::string>(FormatTrainOnNetLine(*train, Network().Points, settings));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const auto line = LineOfTrain(std::string(AsBytes(paData, paSize)), false);
  if (!line)
    return 0;
  const auto again = LineOfTrain(*line, true);
  Check(again && *again == *line, "the line of a train reads back as a train of the same line");
  return 0;
}
