#include "cli/Unit_StandardStreamFile.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_FilePath.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"

#include <fstream>
#include <iostream>

bool IsStandardStream(const std::string& paArgument) { return paArgument == "-"; }

TStandardStreamFile TStandardStreamFile::Input(const std::string& paArgument)
{
  if (!IsStandardStream(paArgument))
    return {paArgument, false};
  TStandardStreamFile file(CreateTemporaryFile("rovek-cli"), true);
  std::ofstream copy(FilePath(file.aName), std::ios::binary);  // keeps the file's private rights
  if (std::cin.peek() != std::istream::traits_type::eof())     // << of an empty buffer fails the stream
    copy << std::cin.rdbuf();  // UseUtf8Console keeps the bytes unchanged on Windows too
  if (!copy.flush())
    throw ERovekError(
        FormatText(Translate("Cli", "Standardní vstup nelze uložit do dočasného souboru %1."), {file.aName}));
  return file;
}

TStandardStreamFile::TStandardStreamFile(TStandardStreamFile&& paOther) noexcept
    : aName(std::move(paOther.aName)), aIsTemporary(paOther.aIsTemporary)
{
  paOther.aIsTemporary = false;
}

TStandardStreamFile::~TStandardStreamFile()
{
  if (aIsTemporary)
    RemoveFile(aName);
}
