#pragma once
// Our handlers catch their errors where Qt calls them, since an exception must not travel
// through Qt's event dispatch (Qt documents that as undefined behaviour, and it leaks Qt's
// event objects). An error that a handler throws is shown in the standard error box with
// its own text, and the program goes on. TApplication::notify stays as the last resort.
#include <concepts>
#include <functional>
#include <utility>

// Shows the exception being handled in the standard error box. Call it in a catch block only.
void ShowCurrentError();

// Runs the action; what it throws is shown.
template <typename TAction>
void RunGuarded(TAction&& paAction)
{
  try {
    std::forward<TAction>(paAction)();
  } catch (...) {
    ShowCurrentError();
  }
}

// The handler for a connection: it takes the signal's arguments that the handler takes
// (as a connection does), runs the handler and shows what it throws.
template <typename THandler>
auto Guarded(THandler paHandler)
{
  return [handler = std::move(paHandler)]<typename... TArguments>(TArguments&&... paArguments)
    requires std::invocable<const THandler&, TArguments...>
  {
    RunGuarded([&] { std::invoke(handler, std::forward<TArguments>(paArguments)...); });
  };
}
