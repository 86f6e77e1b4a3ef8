// The working-set reader: a file is refused with the model's error or read; what is read,
// written and read again is the same, and writing it again gives the same bytes. Opened
// as a working state (without a network) and saved, a second save changes nothing.
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_Errors.h"
#include "workset/Unit_WorkingSetState.h"

#include <fstream>
#include <iterator>

namespace {

std::string Bytes(const std::string& paFileName)
{
  std::ifstream file(paFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The file as a working state opened and saved, written to paFileName.
void SavedThroughTheState(const TWorkingSetFile& paFile, const std::string& paFileName)
{
  TWorkingState state;
  state.Settings = CzechFormatSettings();
  std::vector<std::string> problems;
  RestoreWorkingSet(state, paFile, nullptr, problems);
  WriteWorkingSetFile(paFileName, StoreWorkingState(state, paFile.ShowTax));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const std::string source = WriteTemporaryFile("input.rovek", AsBytes(paData, paSize));
  std::vector<std::string> problems;
  TWorkingSetFile read;
  try {
    read = ReadWorkingSetFile(source, problems);
  } catch (const EConvertError&) {
    return 0;
  }
  const std::string written = TemporaryPath("written.rovek");
  WriteWorkingSetFile(written, read);
  const TWorkingSetFile again = ReadWorkingSetFile(written, problems);
  Check(again == read, "a working set written and read again is the same");
  const std::string rewritten = TemporaryPath("rewritten.rovek");
  WriteWorkingSetFile(rewritten, again);
  Check(Bytes(rewritten) == Bytes(written), "a working set read and written again gives the same bytes");

  SavedThroughTheState(read, written);
  SavedThroughTheState(ReadWorkingSetFile(written, problems), rewritten);
  Check(Bytes(rewritten) == Bytes(written), "a working set opened and saved, then saved again, stays the same");
  return 0;
}
