#pragma once
// Small helpers shared by the tests: temporary folders, raw files, a notice recorder.
#include "platform/Unit_FilePath.h"
#include "platform/Unit_Notice.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

class TTemporaryFolder
{
public:
  TTemporaryFolder()
  {
    std::random_device random;
    do
      aPath = std::filesystem::temp_directory_path() / ("rovek-test-" + std::to_string(random()));
    while (!std::filesystem::create_directory(aPath));
  }
  ~TTemporaryFolder() { std::filesystem::remove_all(aPath); }
  // The name in UTF-8, as the program takes file names.
  std::string File(const std::string& paName) const { return FileNameText(aPath / FilePath(paName)); }

private:
  std::filesystem::path aPath;
};

inline void WriteBytes(const std::string& paFileName, const std::string& paBytes)
{
  std::ofstream(FilePath(paFileName), std::ios::binary) << paBytes;
}

inline std::string ReadBytes(const std::string& paFileName)
{
  std::ifstream file(FilePath(paFileName), std::ios::binary);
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
