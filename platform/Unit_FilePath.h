#pragma once
// File names inside the program are UTF-8 text. A path made from such a name by the
// narrow constructor would read it in the system's code page on Windows, so that Czech
// names would not open; these two functions go through char8_t on every system.
#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path FilePath(std::string_view paFileName)
{
  return std::u8string_view(reinterpret_cast<const char8_t*>(paFileName.data()), paFileName.size());
}

inline std::string FileNameText(const std::filesystem::path& paPath)
{
  const std::u8string name = paPath.u8string();
  return {reinterpret_cast<const char*>(name.data()), name.size()};
}
