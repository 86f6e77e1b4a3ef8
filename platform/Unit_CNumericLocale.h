#pragma once
// While an object of this type lives, the calling thread formats and reads numbers in the
// C library with the C locale's full stop, whatever the program-wide locale says. Qt sets
// the program-wide locale from the user's environment at start-up, so a library that writes
// a file format through printf (libxlsxwriter) would otherwise write "0,7" under a Czech
// locale. Only this thread and only LC_NUMERIC change; the previous locale comes back at
// the end of the scope. Windows has no locale objects of a thread: there the thread takes
// a locale of its own (_configthreadlocale) and sets its LC_NUMERIC.
#include <locale.h>
#include <string>

class TCNumericLocale
{
public:
  TCNumericLocale();
  ~TCNumericLocale();
  TCNumericLocale(const TCNumericLocale&) = delete;
  TCNumericLocale& operator=(const TCNumericLocale&) = delete;

private:
#ifdef _WIN32
  int aPreviousMode;
  std::string aPrevious;
#else
  locale_t aLocale;
  locale_t aPrevious;
#endif
};
