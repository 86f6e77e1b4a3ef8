#pragma once
// Small helpers shared by the tests: temporary folders, raw files, a notice recorder.
#include "platform/Unit_Notice.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TTemporaryFolder
{
public:
  TTemporaryFolder()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "rovek-test-XXXXXX").string();
    aPath = mkdtemp(pattern.data());
  }
  ~TTemporaryFolder() { std::filesystem::remove_all(aPath); }
  std::string File(const std::string& paName) const { return (aPath / paName).string(); }

private:
  std::filesystem::path aPath;
};

inline void WriteBytes(const std::string& paFileName, const std::string& paBytes)
{
  std::ofstream(paFileName, std::ios::binary) << paBytes;
}

inline std::string ReadBytes(const std::string& paFileName)
{
  std::ifstream file(paFileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Records the notices shown while it lives.
class TNoticeRecorder
{
public:
  TNoticeRecorder()
  {
    aPrevious = SetNoticeHandler([this](const std::string& paMessage) { Messages.push_back(paMessage); });
  }
  ~TNoticeRecorder() { SetNoticeHandler(aPrevious); }
  std::vector<std::string> Messages;

private:
  TNoticeHandler aPrevious;
};
