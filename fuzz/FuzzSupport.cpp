#include "fuzz/FuzzSupport.h"

#include "platform/Unit_Notice.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

struct TTemporaryFolder
{
  std::string Path;

  TTemporaryFolder()
  {
    const char* base = std::getenv("TMPDIR");
    std::string name = std::string(base && *base ? base : "/tmp") + "/rovek-fuzz-XXXXXX";
    if (!mkdtemp(name.data()))
      Finding("no temporary folder");
    Path = name;
    // The parser and the evaluator would show their messages on every rejected input.
    SetNoticeHandler([](const std::string&) {});
  }
  ~TTemporaryFolder()
  {
    std::error_code error;
    std::filesystem::remove_all(Path, error);
  }
};

const TTemporaryFolder& Folder()
{
  static const TTemporaryFolder folder;
  return folder;
}

}  // namespace

std::string TemporaryPath(const std::string& paName) { return Folder().Path + "/" + paName; }

std::string WriteTemporaryFile(const std::string& paName, std::string_view paBytes)
{
  const std::string path = TemporaryPath(paName);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(paBytes.data(), static_cast<std::streamsize>(paBytes.size()));
  file.close();
  if (!file)
    Finding("cannot write " + path);
  return path;
}

void Finding(const std::string& paWhat)
{
  std::fprintf(stderr, "FINDING: %s\n", paWhat.c_str());
  std::abort();
}
