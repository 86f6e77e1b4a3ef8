// The rule-set reader with save and read-back: a rule set that reads, saved and read
// again, is the same rule set in every line of its file, and saving it again writes the
// same file.
#include "charging/Unit_TConfig.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

std::string FileBytes(const std::string& paPath)
{
  std::ifstream file(paPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The name as a Windows-1250 file keeps it: a character the code page lacks becomes '?'.
bool NameReadsBack(const std::string& paWritten, const std::string& paRead)
{
  return paRead == paWritten || paRead == DecodeCp1250(EncodeCp1250(paWritten));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* paData, std::size_t paSize)
{
  const TFormatSettings settings = CzechFormatSettings();
  std::unique_ptr<TConfig> first;
  try {
    first = std::make_unique<TConfig>(WriteTemporaryFile("input.dat", AsBytes(paData, paSize)), false, settings);
  } catch (const ERovekError&) {
    return 0;
  }
  const std::string saved = TemporaryPath("saved.dat");
  first->SaveConfig(saved, settings);
  std::unique_ptr<TConfig> second;
  try {
    second = std::make_unique<TConfig>(saved, false, settings);
  } catch (const ERovekError& e) {
    Finding(std::string("a saved rule set does not read back: ") + e.what());
  }
  const auto written = first->ToLines(settings);
  const auto read = second->ToLines(settings);
  Check(NameReadsBack(written[0], read[0]), "the name reads back");
  for (std::size_t i = 1; i < written.size(); ++i)
    Check(written[i] == read[i], ("line " + std::to_string(i + 1) + " reads back").c_str());
  Check(first->Expression()->IsEmpty() == second->Expression()->IsEmpty(), "the formula parses again");

  const std::string resaved = TemporaryPath("resaved.dat");
  second->SaveConfig(resaved, settings);
  Check(FileBytes(saved) == FileBytes(resaved), "saving the read-back rule set writes the same file");
  return 0;
}
