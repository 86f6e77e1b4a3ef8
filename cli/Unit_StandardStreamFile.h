#pragma once
// "-" in place of a file name: standard input where a file is read, standard output where
// one is written. The readers of the model work on named files (they look at the whole
// file, refuse a target that is the source), so standard input passes through a private
// temporary file; what is written goes to standard output as it comes.
#include <string>

// Whether the argument stands for a standard stream.
bool IsStandardStream(const std::string& paArgument);

class TStandardStreamFile
{
public:
  // For "-", a temporary file holding all of standard input (readable by its owner alone,
  // removed with this object); else the file itself.
  static TStandardStreamFile Input(const std::string& paArgument);

  TStandardStreamFile(TStandardStreamFile&& paOther) noexcept;
  TStandardStreamFile& operator=(TStandardStreamFile&&) = delete;
  ~TStandardStreamFile();  // removes the temporary file

  const std::string& Name() const { return aName; }

private:
  TStandardStreamFile(std::string paName, bool paIsTemporary) : aName(std::move(paName)), aIsTemporary(paIsTemporary) {}

  std::string aName;
  bool aIsTemporary;
};
