#include "platform/Unit_CNumericLocale.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32

TCNumericLocale::TCNumericLocale()
    : aPreviousMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)), aPrevious(setlocale(LC_NUMERIC, nullptr))
{
  setlocale(LC_NUMERIC, "C");
}

TCNumericLocale::~TCNumericLocale()
{
  setlocale(LC_NUMERIC, aPrevious.c_str());
  _configthreadlocale(aPreviousMode);
}

#else

namespace {
// The thread's current locale with the C locale's numbers; the other categories stay.
locale_t NewCNumericLocale(locale_t paCurrent)
{
  const locale_t copy = duplocale(paCurrent);
  if (copy == locale_t{})
    throw std::system_error(errno, std::generic_category(), "duplocale");
  const locale_t result = newlocale(LC_NUMERIC_MASK, "C", copy);
  if (result == locale_t{}) {
    const int error = errno;
    freelocale(copy);  // newlocale frees its base only when it succeeds
    throw std::system_error(error, std::generic_category(), "newlocale");
  }
  return result;
}
}

TCNumericLocale::TCNumericLocale() : aLocale(NewCNumericLocale(uselocale(locale_t{}))), aPrevious(uselocale(aLocale)) {}

TCNumericLocale::~TCNumericLocale()
{
  uselocale(aPrevious);
  freelocale(aLocale);
}

#endif
