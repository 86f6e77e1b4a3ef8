#include "platform/Unit_Notice.h"

#include <utility>

namespace {
TNoticeHandler& Handler()
{
  static TNoticeHandler handler;
  return handler;
}
}

TNoticeHandler SetNoticeHandler(TNoticeHandler paHandler)
{
  return std::exchange(Handler(), std::move(paHandler));
}

void ShowNotice(const std::string& paMessage)
{
  if (Handler())
    Handler()(paMessage);
}
