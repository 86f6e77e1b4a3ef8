#pragma once
// A small network for trains on the network: Alfa, Beta and Gama in a triangle, Epsilon
// beyond Gama, a second point of Beta's key (2-01) beside Epsilon, and Delta on its own.
#include "tests/network/NetworkFixture.h"

inline TNetworkFiles RouteNetworkFiles()
{
  return TNetworkFiles(
      "0054|1|1|Alfa|0|0\r\n0054|2|1|Beta|10|0\r\n0054|3|1|Gama|20|0\r\n"
      "0054|2|1|Beta druhá|30|10\r\n0054|5|1|Epsilon|30|0\r\n0054|9|9|Delta|90|90\r\n",
      SegmentLine(1, 1, 2, 1, "10") + SegmentLine(2, 1, 3, 1, "5", "R", "0") + SegmentLine(1, 1, 3, 1, "20", "E") +
          SegmentLine(3, 1, 5, 1, "7") + SegmentLine(2, 1, 5, 1, "4", "C", "0"));
}
