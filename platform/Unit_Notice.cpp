#include "platform/Unit_Notice.h"

#include <utility>

namespace {
TNoticeHandler& Handler()
{
  static TNoticeHandler handler;
  return handler;
}

thread_local bool isMuted = false;
}

TNoticeHandler SetNoticeHandler(TNoticeHandler paHandler) { return std::exchange(Handler(), std::move(paHandler)); }

void ShowNotice(const std::string& paMessage)
{
  if (Handler() && !isMuted)
    Handler()(paMessage);
}

TMutedNotices::TMutedNotices() : aWasMuted(std::exchange(isMuted, true)) {}

TMutedNotices::~TMutedNotices() { isMuted = aWasMuted; }
