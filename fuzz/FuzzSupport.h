#pragma once
// What every fuzz target shares: a private temporary folder for the files it writes, the
// model's notices silenced, and a check that stops the run with a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The bytes libFuzzer hands over, as a text of bytes.
inline std::string_view AsBytes(const std::uint8_t* paData, std::size_t paSize)
{
  return {reinterpret_cast<const char*>(paData), paSize};
}

// A path in this process's temporary folder (made under $TMPDIR on first use, removed at
// exit), so that a target never writes anywhere else.
std::string TemporaryPath(const std::string& paName);

// Writes the bytes as the file's whole content and returns its path.
std::string WriteTemporaryFile(const std::string& paName, std::string_view paBytes);

// Stops the run with a finding: libFuzzer saves the input that led here.
[[noreturn]] void Finding(const std::string& paWhat);
inline void Check(bool paHolds, const char* paWhat)
{
  if (!paHolds)
    Finding(paWhat);
}
