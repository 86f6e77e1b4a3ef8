#pragma once
// "-" in place of a file name: standard input where a file is read, standard output where
// one is written. The readers and writers of the model work on named files (they look at
// the whole file, write it whole, refuse a target that is the source), so the stream
// passes through a temporary file.
#include <string>

class TStandardStreamFile
{
public:
  // For "-", a temporary file holding all of standard input; else the file itself.
  static TStandardStreamFile Input(const std::string& paArgument);
  // For "-", a temporary file that Deliver copies to standard output; else the file itself.
  static TStandardStreamFile Output(const std::string& paArgument);

  TStandardStreamFile(TStandardStreamFile&& paOther) noexcept;
  TStandardStreamFile& operator=(TStandardStreamFile&&) = delete;
  ~TStandardStreamFile();  // removes the temporary file

  const std::string& Name() const { return aName; }
  // Copies what was written to the temporary file to standard output (nothing for a file).
  void Deliver() const;

private:
  TStandardStreamFile(std::string paName, bool paIsTemporary) : aName(std::move(paName)), aIsTemporary(paIsTemporary) {}
  static std::string TemporaryName();

  std::string aName;
  bool aIsTemporary;
};
