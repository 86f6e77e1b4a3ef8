#pragma once
// The one way the model shows a message to the user (the parser's and the evaluator's).
// The desktop points the hook at a message box, the command line at stderr, tests at a recorder.
#include <functional>
#include <string>

using TNoticeHandler = std::function<void(const std::string& paMessage)>;

// Installs a handler and returns the previous one.
TNoticeHandler SetNoticeHandler(TNoticeHandler paHandler);
void ShowNotice(const std::string& paMessage);
