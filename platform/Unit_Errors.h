#pragma once
// The errors the model raises. The user interface shows their text as it stands.
#include <stdexcept>
#include <string>

class ERovekError : public std::runtime_error
{
public:
  using std::runtime_error::runtime_error;
};

// A text that is not a number in the expected syntax.
class EConvertError : public ERovekError
{
public:
  using ERovekError::ERovekError;
};

// A file that cannot be opened, read, created or written.
class EInOutError : public ERovekError
{
public:
  using ERovekError::ERovekError;
};

// A built-in text that does not exist.
class EResNotFound : public ERovekError
{
public:
  using ERovekError::ERovekError;
};

// Work the user stopped before it was done; it leaves nothing behind.
class ECancelled : public ERovekError
{
public:
  using ERovekError::ERovekError;
};

// A charge formula that cannot be evaluated.
class EEvaluationError : public ERovekError
{
public:
  using ERovekError::ERovekError;
};
