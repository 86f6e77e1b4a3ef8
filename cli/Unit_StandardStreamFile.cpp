#include "cli/Unit_StandardStreamFile.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_Translation.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

namespace {
const char* const kStandardStream = "-";
}

TStandardStreamFile TStandardStreamFile::Input(const std::string& paArgument)
{
  if (paArgument != kStandardStream)
    return {paArgument, false};
  TStandardStreamFile file(TemporaryName(), true);
  std::ofstream copy(FilePath(file.aName), std::ios::binary);
  if (std::cin.peek() != std::istream::traits_type::eof())  // << of an empty buffer fails the stream
    copy << std::cin.rdbuf();                               // UseUtf8Console keeps the bytes unchanged on Windows too
  if (!copy.flush())
    throw ERovekError(
        FormatText(Translate("Cli", "Standardní vstup nelze uložit do dočasného souboru %1."), {file.aName}));
  return file;
}

TStandardStreamFile TStandardStreamFile::Output(const std::string& paArgument)
{
  return paArgument == kStandardStream ? TStandardStreamFile(TemporaryName(), true)
                                       : TStandardStreamFile(paArgument, false);
}

TStandardStreamFile::TStandardStreamFile(TStandardStreamFile&& paOther) noexcept
    : aName(std::move(paOther.aName)), aIsTemporary(paOther.aIsTemporary)
{
  paOther.aIsTemporary = false;
}

TStandardStreamFile::~TStandardStreamFile()
{
  std::error_code ignored;
  if (aIsTemporary)
    std::filesystem::remove(FilePath(aName), ignored);
}

void TStandardStreamFile::Deliver() const
{
  if (!aIsTemporary)
    return;
  std::ifstream written(FilePath(aName), std::ios::binary);
  if (written.peek() != std::ifstream::traits_type::eof())  // << of an empty buffer fails the stream
    std::cout << written.rdbuf();
  std::cout.flush();
}

std::string TStandardStreamFile::TemporaryName()
{
  std::random_device random;
  const std::string name = "rovek-cli-" + std::to_string(random()) + "-" + std::to_string(random());
  return FileNameText(std::filesystem::temp_directory_path() / name);
}
