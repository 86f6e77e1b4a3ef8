#include "platform/Unit_ProgramArguments.h"

#include <csignal>

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

namespace {

std::string Utf8(const wchar_t* paText)
{
  const int length = WideCharToMultiByte(CP_UTF8, 0, paText, -1, nullptr, 0, nullptr, nullptr);
  std::string text(length > 0 ? length - 1 : 0, '\0');
  if (length > 1)
    WideCharToMultiByte(CP_UTF8, 0, paText, -1, text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

std::vector<std::string> ProgramArguments(int, char**)
{
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; i < count; ++i)
    result.push_back(Utf8(arguments[i]));
  LocalFree(arguments);
  return result;
}

void UseUtf8Console()
{
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

#else

std::vector<std::string> ProgramArguments(int paArgc, char** paArgv) { return {paArgv + 1, paArgv + paArgc}; }

void UseUtf8Console() {}

#endif

void ReportFailedWritesAsErrors()
{
#ifdef SIGPIPE
  std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
