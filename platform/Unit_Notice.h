#pragma once
// The one way the model shows a message to the user (the parser's and the evaluator's).
// The desktop points the hook at a message box, the command line at stderr, tests at a recorder.
#include <functional>
#include <string>

using TNoticeHandler = std::function<void(const std::string& paMessage)>;

// Installs a handler and returns the previous one.
TNoticeHandler SetNoticeHandler(TNoticeHandler paHandler);
void ShowNotice(const std::string& paMessage);

// While one lives, notices shown on its thread are dropped: for work done ahead whose
// failures are met again, and shown, where they belong, and for callers that tell a
// failure themselves.
class TMutedNotices
{
public:
  TMutedNotices();
  ~TMutedNotices();
  TMutedNotices(const TMutedNotices&) = delete;
  TMutedNotices& operator=(const TMutedNotices&) = delete;

private:
  bool aWasMuted;
};
