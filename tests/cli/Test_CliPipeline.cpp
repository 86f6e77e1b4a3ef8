// rovek-cli in a pipeline: standard output that fails (a full disk, a closed pipe, a
// file-size limit), inputs that are not files, the roles of failing files, option words,
// and totals of heavy trains.
#ifndef _WIN32
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "tests/network/NetworkFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace {

struct TRun
{
  int ExitCode;
  std::string Err;
};

struct TSpawn
{
  std::vector<std::string> Arguments;
  int Output = -1;              // the descriptor for standard output; -1: a file, thrown away
  std::string Input;            // the file on standard input, else /dev/null
  rlim_t FileSizeLimit = 0;     // bytes, 0: none
  std::string TemporaryFolder;  // TMPDIR, else the system's
};

// Runs rovek-cli in Czech with Czech regional settings, its standard streams as asked.
TRun Spawn(const TSpawn& paSpawn)
{
  const TTemporaryFolder folder;
  const std::string errors = folder.File("err"), output = folder.File("out");
  const pid_t child = fork();
  if (child == 0) {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"})
      unsetenv(name);
    setenv("LANG", "cs_CZ.UTF-8", 1);
    setenv("ROVEK_LANG", "cs", 1);
    if (!paSpawn.TemporaryFolder.empty())
      setenv("TMPDIR", paSpawn.TemporaryFolder.c_str(), 1);
    if (paSpawn.FileSizeLimit) {
      const rlimit limit{paSpawn.FileSizeLimit, paSpawn.FileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    const int in = open(paSpawn.Input.empty() ? "/dev/null" : paSpawn.Input.c_str(), O_RDONLY);
    const int out = paSpawn.Output >= 0 ? paSpawn.Output : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(ROVEK_CLI)};
    for (const std::string& argument : paSpawn.Arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(ROVEK_CLI, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), ReadBytes(errors)};
}

TRun Spawn(const std::vector<std::string>& paArguments, int paOutput = -1)
{
  TSpawn spawn;
  spawn.Arguments = paArguments;
  spawn.Output = paOutput;
  return Spawn(spawn);
}

const std::string kLine = "Os 1;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0";
const std::string kWriteFailed = "rovek-cli: zápis na standardní výstup se nezdařil: ";

// Many lines, so that the output passes every buffer on its way.
std::string ManyLines()
{
  std::string lines;
  for (int i = 0; i < 40000; ++i)
    lines += kLine + "\r\n";
  return lines;
}

bool IsOneLine(const std::string& paText) { return !paText.empty() && paText.find('\n') == paText.size() - 1; }

}  // namespace

TEST(CliPipeline, FailedWriteToStandardOutputIsReported)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), kLine + "\r\n");
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"rules"}, {"--help"}, {"--version"}, {"help", "batch"}, {"batch", folder.File("in.csv"), "-"}}) {
    const TRun run = Spawn(arguments, full);
    EXPECT_EQ(run.ExitCode, 1) << arguments[0];
    EXPECT_TRUE(run.Err.starts_with(kWriteFailed)) << run.Err;
    EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
  }
  close(full);
}

TEST(CliPipeline, ClosedPipeEndsTheBatchWithAnErrorAndLeavesNoTemporaryFile)
{
  TTemporaryFolder folder, scratch;
  WriteBytes(folder.File("in.csv"), ManyLines());
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);  // the reader is gone before the first line
  for (const std::string& input : {folder.File("in.csv"), std::string("-")}) {
    TSpawn spawn;
    spawn.Arguments = {"batch", input, "-"};
    spawn.Output = pipeEnds[1];
    spawn.Input = folder.File("in.csv");
    spawn.TemporaryFolder = FileNameText(FilePath(scratch.File("")).parent_path());
    const TRun run = Spawn(spawn);
    EXPECT_EQ(run.ExitCode, 1) << input;
    EXPECT_TRUE(run.Err.starts_with(kWriteFailed)) << run.Err;
    EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
    EXPECT_TRUE(std::filesystem::is_empty(FilePath(spawn.TemporaryFolder))) << input;
  }
  close(pipeEnds[1]);
}

TEST(CliPipeline, BatchToStandardOutputWritesWhatAFileGets)
{
  TTemporaryFolder folder, scratch;
  WriteBytes(folder.File("in.csv"), ManyLines());
  ASSERT_EQ(Spawn({"batch", folder.File("in.csv"), folder.File("out.csv")}).ExitCode, 0);
  const int out = open(folder.File("piped.csv").c_str(), O_WRONLY | O_CREAT, 0600);
  TSpawn spawn;
  spawn.Arguments = {"batch", "-", "-"};
  spawn.Output = out;
  spawn.Input = folder.File("in.csv");
  spawn.TemporaryFolder = FileNameText(FilePath(scratch.File("")).parent_path());
  EXPECT_EQ(Spawn(spawn).ExitCode, 0);
  close(out);
  EXPECT_EQ(ReadBytes(folder.File("piped.csv")), ReadBytes(folder.File("out.csv")));
  EXPECT_TRUE(std::filesystem::is_empty(FilePath(spawn.TemporaryFolder)));
}

TEST(CliPipeline, FileSizeLimitIsAReportedWriteError)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), ManyLines());
  WriteBytes(folder.File("out.csv"), "old\r\n");
  TSpawn spawn;
  spawn.Arguments = {"batch", folder.File("in.csv"), folder.File("out.csv")};
  spawn.FileSizeLimit = 100000;
  const TRun run = Spawn(spawn);
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_TRUE(run.Err.starts_with("rovek-cli: Výstupní soubor: Do souboru " + folder.File("out.csv"))) << run.Err;
  EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
  // The lines that fitted are kept, whole, as after any failure.
  const std::string kept = ReadBytes(folder.File("out.csv"));
  EXPECT_GT(kept.size(), 0u);
  EXPECT_LE(kept.size(), 100000u);
  EXPECT_TRUE(kept.ends_with("\r\n"));
}

TEST(CliPipeline, FailingFileOfABatchIsNamedWithItsRole)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), kLine + "\r\n");
  const struct
  {
    std::string Input, Output, Expected;
  } cases[] = {
      {folder.File("in.csv"), folder.File("none/out.csv"),
       "rovek-cli: Výstupní soubor: Soubor " + folder.File("none/out.csv") + " nelze vytvořit: "},
      {folder.File("none.csv"), folder.File("out.csv"),
       "rovek-cli: Vstupní soubor: Soubor " + folder.File("none.csv") + " nelze otevřít: "},
  };
  for (const auto& c : cases) {
    const TRun run = Spawn({"batch", c.Input, c.Output});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.starts_with(c.Expected)) << run.Err;
    EXPECT_TRUE(IsOneLine(run.Err)) << run.Err;
  }
}

TEST(CliPipeline, InputsThatAreNotFilesAreRefused)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), kLine + "\r\n");
  const TNetworkFiles net(PointLine(1, 1, "A") + PointLine(2, 1, "B"), SegmentLine(1, 1, 2, 1, "1"));
  const std::string fifo = folder.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, std::string("/dev/zero"), folder.File("")}) {
    for (const auto& arguments :
         std::vector<std::vector<std::string>>{{"batch", name, folder.File("out.csv")},
                                               {"rules", "--rules", name},
                                               {"route", "--db", name, "--du", net.SegmentsFile(), "1-01", "2-01"},
                                               {"route", "--db", net.PointsFile(), "--du", name, "1-01", "2-01"},
                                               {"charge", name}}) {
      const TRun run = Spawn(arguments);
      EXPECT_EQ(run.ExitCode, 1) << arguments[0] << ' ' << name;
      EXPECT_NE(run.Err.find(name + " nelze otevřít: není to obyčejný soubor"), std::string::npos) << run.Err;
    }
  }
}

TEST(CliPipeline, OptionWords)
{
  const TNetworkFiles net(PointLine(1, 1, "A") + PointLine(2, 1, "B"), SegmentLine(1, 1, 2, 1, "1"));
  const struct
  {
    std::vector<std::string> Arguments;
    std::string Expected;
  } cases[] = {
      {{"rules", "-x"}, "Neznámá volba -x."},
      {{"batch", "-rules", "a.dat", "in.csv", "out.csv"}, "Neznámá volba -rules."},
      {{"--json"}, "Volba --json patří k příkazu"},
      {{"-x", "rules"}, "Volba -x patří k příkazu"},
      {{"route", "--db", net.PointsFile(), "--du", net.SegmentsFile(), "1-01"}, "alespoň dva body"},
  };
  for (const auto& c : cases) {
    const TRun run = Spawn(c.Arguments);
    EXPECT_EQ(run.ExitCode, 2) << c.Expected;
    EXPECT_NE(run.Err.find(c.Expected), std::string::npos) << run.Err;
  }
  // "-" stays standard input, and after "--" a word may begin with a dash.
  EXPECT_EQ(Spawn({"route", "--db", net.PointsFile(), "--du", net.SegmentsFile(), "--", "1-01", "-2-01"}).ExitCode, 1);
}

TEST(CliPipeline, HeavyTrainPaysItsWholeCheapestRoute)
{
  // A route whose price passes 2^31 Kč: the cheapest way is the only way, so it is charged
  // as the shortest is.
  const TNetworkFiles net(PointLine(1, 1, "A") + PointLine(2, 1, "B") + PointLine(3, 1, "C"),
                          SegmentLine(1, 1, 2, 1, "1250", "C", "1") + SegmentLine(2, 1, 3, 1, "300", "R", "0"));
  TTemporaryFolder folder;
  const std::string train = "Nex;0;0;0;0;0;0;0;0;500000000;0;0;0;0;0;0;";
  WriteBytes(folder.File("in.csv"), train + "0;1-01;3-01\r\n" + train + "1;1-01;3-01\r\n");
  const TRun run = Spawn(
      {"batch", "--db", net.PointsFile(), "--du", net.SegmentsFile(), folder.File("in.csv"), folder.File("out.csv")});
  ASSERT_EQ(run.ExitCode, 0) << run.Err;
  const auto lines = ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed);
  ASSERT_EQ(lines.size(), 2u);
  const std::string shortest = lines[0].substr(lines[0].find("3-01;") + 5);
  EXPECT_EQ(lines[1].substr(lines[1].find("3-01;") + 5), shortest);
  EXPECT_EQ(shortest.find("0,00"), std::string::npos) << shortest;
  EXPECT_GT(shortest.find(','), 13u) << shortest;  // more than ten digits before the first decimal comma
}
#endif
