#pragma once
// The command line and the console of a command-line program, alike on every system.
#include <string>
#include <vector>

// The program's arguments (without its name) in UTF-8. POSIX passes the bytes typed,
// UTF-8 in the usual locales; Windows passes narrow arguments in its code page, which
// lacks most characters, so there they are read from the wide command line.
std::vector<std::string> ProgramArguments(int paArgc, char** paArgv);

// Makes the console show the program's UTF-8 output, and the standard streams pass the
// bytes unchanged (no CR added before LF on Windows), so that output is the same
// everywhere.
void UseUtf8Console();

// Makes a write that passes the file-size limit, or goes to a pipe its reader has closed,
// fail as a call (EFBIG, EPIPE) instead of ending the program by a signal, so that the
// failure is reported as any other failed write. Nothing to do where there are no such
// signals.
void ReportFailedWritesAsErrors();
