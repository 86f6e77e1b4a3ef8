#pragma once
// rovek-cli run as a user runs it, for the tests of its commands: the exit code and what
// it printed.
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <cstdlib>
#else
#include <sys/wait.h>
#endif

struct TRun
{
  int exitCode;
  std::string out, err;
};

using TJson = nlohmann::ordered_json;

// The JSON document a run printed.
inline TJson Json(const TRun& paRun) { return TJson::parse(paRun.out); }

#ifdef _WIN32

// An argument quoted as the C runtime splits a command line: backslashes before a quote,
// and so before the closing one, are doubled.
inline std::string Quoted(const std::string& paText)
{
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : paText) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + '"';
}

// Runs rovek-cli through cmd.exe. The regional settings are the user's; Wine takes them
// from LANG, which is set as on POSIX so that the same tests hold there.
inline TRun Cli(const std::vector<std::string>& paArguments, const std::string& paLocale = "cs_CZ.UTF-8",
                const std::string& paStandardInput = {}, const std::string& paLanguage = "cs")
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in"), paStandardInput);
  _putenv_s("LANG", paLocale.c_str());
  _putenv_s("ROVEK_LANG", paLanguage.c_str());
  _putenv_s("LC_ALL", "");
  _putenv_s("LC_NUMERIC", "");
  std::string command = Quoted(FileNameText(std::filesystem::absolute(FilePath(ROVEK_CLI)).make_preferred()));
  for (const auto& argument : paArguments)
    command += ' ' + Quoted(argument);
  command += " <" + Quoted(folder.File("in")) + " >" + Quoted(folder.File("out")) + " 2>" + Quoted(folder.File("err"));
  // cmd.exe takes off the outer pair of quotes.
  const int status = _wsystem(FilePath("\"" + command + "\"").c_str());
  return {status, ReadBytes(folder.File("out")), ReadBytes(folder.File("err"))};
}

#else

inline std::string Quoted(const std::string& paText)
{
  std::string quoted = "'";
  for (char c : paText) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  quoted += '\'';
  return quoted;
}

// Runs rovek-cli with Czech regional settings unless paLocale says otherwise, with
// paStandardInput on its standard input, in Czech unless paLanguage (ROVEK_LANG) says
// otherwise; an empty paLanguage leaves the language to the locale.
inline TRun Cli(const std::vector<std::string>& paArguments, const std::string& paLocale = "cs_CZ.UTF-8",
                const std::string& paStandardInput = {}, const std::string& paLanguage = "cs")
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in"), paStandardInput);
  const std::string language = paLanguage.empty() ? "-u ROVEK_LANG" : "ROVEK_LANG=" + paLanguage;
  std::string command = "env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES -u LANGUAGE " + language + " LANG=" + paLocale +
                        " " + Quoted(ROVEK_CLI);
  for (const auto& argument : paArguments) {
    command += ' ';
    command += Quoted(argument);
  }
  command += " <" + folder.File("in") + " >" + folder.File("out") + " 2>" + folder.File("err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(folder.File("out")), ReadBytes(folder.File("err"))};
}

#endif
