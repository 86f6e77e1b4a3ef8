#pragma once
// The networks the benchmarks run on.
#include "network/Unit_TTrafficNet.h"
#include "trains/Unit_TrainFile.h"

#include <string>

struct TNetworkFileNames
{
  std::string Points, Segments;
};

// ../shared/data/cz when at hand, else a generated network of about its size.
const TNetworkFileNames& NationalNetworkFiles();
// A generated network of 200,000 points and 300,000 segments.
const TNetworkFileNames& LargeNetworkFiles();
// The national network, loaded once.
TTrafficNet& NationalNetwork();

// A file of that name in a scratch folder removed at exit.
std::string ScratchFile(const std::string& paName);

// The resident memory of this process, in MiB (Linux).
double ResidentMegabytes();

// The resident memory while a batch runs: at a tenth of its input (through the batch's
// progress callback, Progress) and at its end (Ended), reported as one line.
class TBatchMemory
{
public:
  TBatchProgress Progress();
  void Ended() { aAtEnd = ResidentMegabytes(); }
  void Report(const std::string& paName) const;

private:
  double aAtTenth = 0, aAtEnd = 0;
};

// Ends the program when a benchmark's result differs from its reference's.
void RequireSame(bool paIsSame, const std::string& paWhat);
