#include "charging/Unit_TConfig.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"
#include "tests/TestSupport.h"
#include "trains/Unit_TrainFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

const TFormatSettings kCzech = CzechFormatSettings();
const TFormatSettings kFullStop{".", ","};
const std::string kLineA = "Os 1;1;0;0;0;0;0;1;0;120;10,5;0;0;0;0;0";
const std::string kLineB = "Nex;0;0;1;1;0;0;1;1;1500;0;0;100;20;0;0";
const std::string kHeader = "Název;Druh;N;NT;EURO2;Nest;Nost;K1;K2;Hmotnost;LEE;LED;LCE;LCD;LRE;LRD";

using Fields = std::vector<std::string>;
using TTrainList = std::vector<std::unique_ptr<TTrain>>;
std::string Lines(std::initializer_list<std::string> paLines)
{
  std::string text;
  for (const auto& line : paLines)
    text += EncodeCp1250(line) + "\r\n";
  return text;
}

}  // namespace

TEST(TrainFile, SplitsFieldsAsTheFilesAreWritten)
{
  const struct
  {
    std::string line;
    Fields fields;
  } cases[] = {
      {"a;b;c", {"a", "b", "c"}},
      {" Os 1 ;x", {" Os 1 ", "x"}},  // spaces belong to their field
      {"a;;c;", {"a", "", "c", ""}},
      {"a\tb;c", {"a", "b", "c"}},
      {"\"x;\"\"y\"\";z\";w", {"x;\"y\";z", "w"}},
      {"A~~B;C", {"A B", "C"}},
      {"", {}},
      {"   ", {"   "}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitTrainLine(c.line), c.fields) << c.line;
}

TEST(TrainFile, BuildsTheTrainsOfTheSampleLines)
{
  const auto a = ParseTrainLine(kLineA, kCzech);
  const auto* passenger = dynamic_cast<const TPassengerTrain*>(a.get());
  ASSERT_NE(passenger, nullptr);
  EXPECT_EQ(passenger->Name(), "Os 1");
  EXPECT_TRUE(passenger->IsForRegion());
  EXPECT_FALSE(passenger->IsCharity());
  EXPECT_EQ(passenger->Weight(), 120);
  const TRouteFigures route = passenger->Route()->Figures();
  EXPECT_EQ(route.LEE, 10.5);
  EXPECT_EQ(route.L, 10.5);

  const auto b = ParseTrainLine(kLineB, kFullStop);  // distances keep the comma on a full-stop system
  const auto* freight = dynamic_cast<const TFreightTrain*>(b.get());
  ASSERT_NE(freight, nullptr);
  EXPECT_TRUE(freight->IsIndependentTraction());
  EXPECT_TRUE(freight->IsEURO2());
  EXPECT_TRUE(freight->IsIndividualLoads());
  EXPECT_TRUE(freight->IsCombinedTransport());
  EXPECT_FALSE(freight->IsTilting() || freight->IsNonStandard() || freight->IsNostalgic());
  EXPECT_EQ(freight->Weight(), 1500);
  EXPECT_EQ(freight->Route()->LCE(), 100);
  EXPECT_EQ(freight->Route()->LCD(), 20);
  EXPECT_EQ(ParseTrainLine(kLineA, kFullStop)->Route()->LEE(), 10.5);
  EXPECT_THROW(ParseTrainLine("x;0;0;0;0;0;0;0;0;1;10.5;0;0;0;0;0", kFullStop), EConvertError);
  EXPECT_THROW(ParseTrainLine("x;0;0;0;0;0;0;0;0;1;10.5;0;0;0;0;0", kCzech), EConvertError);
}

TEST(TrainFile, FlagsKindsAndShortLines)
{
  // Only "0" clears a flag: a word or an empty field sets it.
  const auto train = ParseTrainLine("A~~B;1;ano;;0;0;0;0;0;1;0;0;0;0;0;0", kCzech);
  EXPECT_EQ(train->Name(), "A B");
  EXPECT_TRUE(train->IsTilting());
  EXPECT_TRUE(train->IsIndependentTraction());
  EXPECT_EQ(ParseTrainLine(kHeader, kCzech), nullptr);
  EXPECT_EQ(ParseTrainLine("x;2;0;0;0;0;0", kCzech), nullptr);  // 7 fields suffice to skip
  for (const char* line : {"x;1;0;0;0;0", "", "x;0;0;0;0;0;0;0;0;1;0;0", "x;0;0;0;0;0;0;0;0;tuna;0;0;0;0;0;0"})
    EXPECT_THROW(ParseTrainLine(line, kCzech), EConvertError) << line;
}

TEST(TrainFile, FlagsWriteToTheirFieldsAndReadBack)
{
  const TTrainFlags all{true, true, true, true, true, true, true, true, true};
  const struct
  {
    TTrainFlags flags;
    const char* passenger;  // fields 1 to 8 of each kind's line
    const char* freight;
  } cases[] = {
      {{}, "1;0;0;0;0;0;0;0", "0;0;0;0;0;0;0;0"},
      {{.IsTilting = true}, "1;1;0;0;0;0;0;0", "0;1;0;0;0;0;0;0"},
      {{.IsIndependentTraction = true}, "1;0;1;0;0;0;0;0", "0;0;1;0;0;0;0;0"},
      {{.IsIndependentTraction = true, .IsEURO2 = true}, "1;0;1;1;0;0;0;0", "0;0;1;1;0;0;0;0"},
      {{.IsNonStandard = true, .IsNostalgic = true}, "1;0;0;0;1;1;0;0", "0;0;0;0;1;1;0;0"},
      {{.IsForRegion = true, .IsCombinedTransport = true}, "1;0;0;0;0;0;1;0", "0;0;0;0;0;0;0;1"},
      {{.IsCharity = true, .IsIndividualLoads = true}, "1;0;0;0;0;0;0;1", "0;0;0;0;0;0;1;0"},
      {all, "1;1;1;1;1;1;1;1", "0;1;1;1;1;1;1;1"},
  };
  for (const auto& c : cases) {
    const TPassengerTrain passenger(7, c.flags, "Os", nullptr);
    const TFreightTrain freight(7, c.flags, "Nex", nullptr);
    for (const auto& [train, fields] :
         {std::pair<const TTrain*, std::string>{&passenger, c.passenger}, {&freight, c.freight}}) {
      const std::string line = FormatTrainFields(*train);
      EXPECT_EQ(line, train->Name() + ";" + fields + ";7");
      const auto again = ParseTrainFields(line, kCzech);
      ASSERT_NE(again, nullptr) << line;
      EXPECT_EQ(again->GetTypeOfTrain(), train->GetTypeOfTrain()) << line;
      EXPECT_EQ(again->Flags(), train->Flags()) << line;
    }
  }
}

// Seven fields tell the kind of a line; a train's line needs all sixteen.
TEST(TrainFile, ShortLinesTellHowManyFieldsTheyHaveAndNeed)
{
  const struct
  {
    const char* line;
    const char* message;
  } cases[] = {
      {"", "řádek má jen 0 polí, vlak jich potřebuje 7"},
      {"x;1;0;0;0;0", "řádek má jen 6 polí, vlak jich potřebuje 7"},
      {"x;2;0;0;0;0", "řádek má jen 6 polí, vlak jich potřebuje 7"},
      {"x;1;0;0;0;0;0", "řádek má jen 7 polí, vlak jich potřebuje 16"},
      {"x;0;0;0;0;0;0;0;0;1;0;0;0;0;0", "řádek má jen 15 polí, vlak jich potřebuje 16"},
  };
  for (const auto& c : cases) {
    try {
      ParseTrainLine(c.line, kCzech);
      ADD_FAILURE() << c.line;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.line;
    }
  }
}

TEST(TrainFile, NumbersReadWithBlanksOnEitherSide)
{
  // A freight train of weight 1 without distances, with field paField replaced.
  const auto line = [](std::size_t paField, const std::string& paText) {
    Fields fields = SplitTrainLine("x;0;0;0;0;0;0;0;0;1;0;0;0;0;0;0");
    fields[paField] = paText;
    std::string text = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
      text += ";" + fields[i];
    return text;
  };
  // Field 9 is the weight, 10 to 15 are the distances.
  for (std::size_t field = 9; field < 16; ++field) {
    for (const char* text : {" 12", "12 ", "  12  "}) {
      const auto train = ParseTrainLine(line(field, text), kCzech);
      const TRouteFigures f = train->Route()->Figures();
      const double numbers[] = {double(train->Weight()), f.LEE, f.LED, f.LCE, f.LCD, f.LRE, f.LRD};
      EXPECT_EQ(numbers[field - 9], 12) << line(field, text);
    }
    EXPECT_THROW(ParseTrainLine(line(field, "   "), kCzech), EConvertError) << field;
  }
}

TEST(TrainFile, LoadAppendsAndKeepsTheTrainsBeforeAFailure)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("trains.csv"), Lines({kHeader, kLineA, kLineB}));
  TTrainList trains;
  LoadTrainFile(folder.File("trains.csv"), trains, kCzech);
  LoadTrainFile(folder.File("trains.csv"), trains, kCzech);
  ASSERT_EQ(trains.size(), 4u);
  EXPECT_EQ(trains[2]->Name(), "Os 1");

  WriteBytes(folder.File("bad.csv"), Lines({kLineA, "x;0;0;0;0;0;0;0;0;1;0;0", kLineB}));
  try {
    LoadTrainFile(folder.File("bad.csv"), trains, kCzech);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(folder.File("bad.csv") + ":2: ")) << e.what();
  }
  EXPECT_EQ(trains.size(), 5u);
  // A blank line at the end is a line of too few fields.
  WriteBytes(folder.File("blank.csv"), Lines({kLineA, ""}));
  EXPECT_THROW(LoadTrainFile(folder.File("blank.csv"), trains, kCzech), EConvertError);
}

TEST(TrainFile, BatchAppendsTheChargesToEveryTrainLine)
{
  TTemporaryFolder folder;
  const std::string named = "Nákladní  vlak;0;0;1;1;0;0;1;1;1500;0;0;100;20;0;0;poznámka";
  WriteBytes(folder.File("in.csv"), Lines({kHeader, kLineA, named}));
  for (const TFormatSettings& settings : {kCzech, kFullStop}) {
    const TBatchOutcome outcome =
        ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), settings);
    EXPECT_EQ(outcome.Result, TBatchResult::Completed);
    EXPECT_EQ(outcome.LinesWritten, 2u);  // the header is no train
    const std::vector<std::string> lines = ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], kLineA + ";90,56;92,65;133,99;133,99");
    // The input part stays as read, further fields and double spaces included; the
    // full stop's comma thousands separator gives way to a no-break space.
    EXPECT_EQ(lines[1], named + ";6\u00A0695,59;4\u00A0193,66;4\u00A0193,66;4\u00A0062,51");
  }
  EXPECT_TRUE(ReadBytes(folder.File("out.csv")).ends_with("\r\n"));
}

// Each line is charged by what it says alone, whatever the lines before it said: every
// flag, the weight and the distances set, then cleared, for both kinds.
TEST(TrainFile, BatchChargesEveryLineAsIfItWereAlone)
{
  TTemporaryFolder folder;
  const std::string lines[] = {
      "Os 1;1;1;1;1;1;1;1;1;900;10;20;30;40;50;60", "Os 2;1;0;0;0;0;0;0;0;100;1;0;0;0;0;0",
      "Pn 3;0;1;1;1;1;1;1;1;900;10;20;30;40;50;60", "Pn 4;0;0;0;0;0;0;0;0;100;1;0;0;0;0;0",
      "Os 5;1;0;1;0;1;0;1;0;500;0;5;0;5;0;5",       "Pn 6;0;1;0;1;0;1;0;1;500;5;0;5;0;5;0",
  };
  const auto charged = [&](const std::string& paText) {
    WriteBytes(folder.File("in.csv"), paText);
    ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech);
    return ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed);
  };
  std::vector<std::string> alone;
  for (const std::string& line : lines)
    alone.push_back(charged(line + "\r\n").at(0));
  EXPECT_EQ(charged(Lines({lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]})), alone);
}

// Blocks of lines cut in place and lines that are not (quotes, tildes, a tab, spaces),
// a line skipped,
// charged at once or, where a formula fails, one by one: the file, the error and the
// messages are those of every line read and charged on its own.
TEST(TrainFile, BatchOfManyLinesIsTheBatchOfEachLineAlone)
{
  // Lines enough for two chunks of those read and charged at once, each half on a core of
  // its own: a line of no kind and a formula that fails in each half.
  TTemporaryFolder folder;
  std::string text;
  for (int i = 0; i < 3000; ++i) {
    const std::string weight = std::to_string(100 + 13 * i);
    const std::string others[] = {"\"Os;" + std::to_string(i) + "\";1;0;0;1;0;0;0;1;" + weight + ";1;2;3;4;5;6",
                                  "Os~~" + std::to_string(i) + ";0;1;0;0;1;0;0;0;" + weight + ";6;5;4;3;2;1",
                                  "Ex " + std::to_string(i) + ";1;1;1;1;0;0;0;0; " + weight + " ;1,5;0;0;0;0;0",
                                  "Pn " + std::to_string(i) + ";0;0;0;0;0;0;1;0;" + weight + ";0;0;9;0;0;0\t"};
    text += i % 3 == 0 ? others[i / 3 % 4]
                       : "Os " + std::to_string(i) + ";" + std::to_string(i % 2) + ";0;" + std::to_string(i % 5 == 0) +
                             ";1;0;0;1;0;" + weight + ";" + std::to_string(i % 40) + ",25;0;1;0;" +
                             std::to_string(i % 9) + ";0";
    text += i == 40 || i == 1800 ? "\r\nx;7;0;0;0;0;0\r\n" : "\r\n";
  }
  WriteBytes(folder.File("in.csv"), text);
  const auto failingAt = [](const char* paFormula) {
    TConfigList configs = ConfigsOf2011To2013(kCzech);
    configs[2]->SetExpression(std::make_unique<TExpressionTree>(paFormula, UserFormulaSeparators(kCzech)));
    return configs;
  };
  // The weights 1400 and 26100 are those of the lines 100 and 2000.
  const TConfigList inFirstHalf = failingAt("S1E*LEE/(Q-1400)"), inSecondHalf = failingAt("S1E*LEE/(Q-26100)");
  const auto batch = [&](const TConfigList& paConfigs, const TBatchTrainReader& paReader, int paCancelAt) {
    TNoticeRecorder notices;
    std::string error;
    int calls = 0;
    TBatchOutcome outcome;
    try {
      outcome = ProcessTrainFileInBatch(
          folder.File("in.csv"), folder.File("out.csv"), paConfigs, kCzech,
          [&](std::uint64_t, std::uint64_t) { return ++calls != paCancelAt; }, paReader);
    } catch (const EEvaluationError& e) {
      error = e.what();
    }
    return std::tuple(ReadBytes(folder.File("out.csv")), error, notices.Messages, outcome.LinesWritten, calls);
  };
  const auto alone = [](const std::string& paLine) { return ParseTrainLine(paLine, kCzech); };
  const TConfigList plain = ConfigsOf2011To2013(kCzech);
  for (const TConfigList* configs : {&inFirstHalf, &inSecondHalf, &plain})
    for (const int cancelAt : {0, 1500, 2900}) {
      const auto ours = batch(*configs, {}, cancelAt);
      EXPECT_EQ(ours, batch(*configs, alone, cancelAt));
      EXPECT_EQ(std::get<1>(ours).empty(), configs == &plain || (configs == &inSecondHalf && cancelAt == 1500));
      EXPECT_GT(std::get<0>(ours).size(), 5000u);
    }
}

TEST(TrainFile, BatchKeepsWhatItWroteBeforeAFailureOrACancel)
{
  TTemporaryFolder folder;
  WriteBytes(folder.File("in.csv"), Lines({kLineA, kLineB, "x;1;0;0;0;0", kLineA}));
  EXPECT_THROW(
      ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech),
      EConvertError);
  EXPECT_EQ(ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed).size(), 2u);

  // A formula that fails: the evaluator's message, then the error.
  TConfigList configs = ConfigsOf2011To2013(kCzech);
  configs[1]->SetExpression(std::make_unique<TExpressionTree>("L/LRD", UserFormulaSeparators(kCzech)));
  {
    TNoticeRecorder notices;
    EXPECT_THROW(ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), configs, kCzech),
                 EEvaluationError);
    EXPECT_EQ(notices.Messages, std::vector<std::string>{"Výpočetní vzorec nelze spočíst!"});
  }
  EXPECT_TRUE(ReadBytes(folder.File("out.csv")).empty());

  int calls = 0;
  const TBatchOutcome cancelled =
      ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech,
                              [&](std::uint64_t, std::uint64_t) { return ++calls < 1; });
  EXPECT_EQ(cancelled.Result, TBatchResult::Cancelled);
  EXPECT_EQ(cancelled.LinesWritten, 1u);
  EXPECT_EQ(ReadTextFileLines(folder.File("out.csv"), TLineBreaks::LineFeed).size(), 1u);
}

TEST(TrainFile, BatchAnswersInTheEncodingOfItsInput)
{
  TTemporaryFolder folder;
  const std::string charges = ";6\u00A0695,59;4\u00A0193,66;4\u00A0193,66;4\u00A0062,51";
  for (const TTextEncoding encoding : {TTextEncoding::Cp1250, TTextEncoding::Utf8, TTextEncoding::Utf8WithMark,
                                       TTextEncoding::Utf16LE, TTextEncoding::Utf16BE}) {
    // A name outside Windows-1250 where the encoding can hold one; the input's LF
    // breaks are answered with CR LF.
    const std::string name = encoding == TTextEncoding::Cp1250 ? "Nákladní" : "Nákladní Ω→Ł";
    const std::string line = name + ";0;0;1;1;0;0;1;1;1500;0;0;100;20;0;0";
    WriteBytes(folder.File("in.csv"), ByteOrderMark(encoding) + EncodeText(kHeader + "\n" + line + "\n", encoding));
    ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech);
    EXPECT_EQ(ReadBytes(folder.File("out.csv")),
              ByteOrderMark(encoding) + EncodeText(line + charges + "\r\n", encoding))
        << static_cast<int>(encoding);
  }
}

#ifndef _WIN32
// A file size limit of the process stands in for a full disk.
TEST(TrainFile, BatchOnAFullDiskLeavesWholeLinesOnly)
{
  TTemporaryFolder folder;
  std::string input;
  for (int i = 0; i < 30000; ++i)
    input += "Vlak " + std::to_string(i) + kLineA.substr(4) + "\r\n";
  WriteBytes(folder.File("in.csv"), input);
  // The child writes into a file that may not grow beyond the limit.
  constexpr rlim_t kLimit = 1234567;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = kLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech);
    } catch (const EInOutError&) {
      _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string output = ReadBytes(folder.File("out.csv"));
  EXPECT_GT(output.size(), kLimit - 100);
  EXPECT_LE(output.size(), kLimit);
  EXPECT_TRUE(output.ends_with("\r\n"));
  const std::vector<std::string> lines = SplitTextLines(output, TLineBreaks::LineFeed);
  for (std::size_t i = 0; i < lines.size(); ++i)
    ASSERT_EQ(lines[i], "Vlak " + std::to_string(i) + kLineA.substr(4) + ";90,56;92,65;133,99;133,99");
}
#endif

TEST(TrainFile, BatchNeverWritesIntoItsSource)
{
  TTemporaryFolder folder;
  const std::string source = folder.File("in.csv");
  WriteBytes(source, Lines({kLineA}));
  for (const std::string& target :
       {source, folder.File("./in.csv"),
        folder.File("../") + std::filesystem::path(source).parent_path().filename().string() + "/in.csv"}) {
    EXPECT_TRUE(IsSourceFile(source, target)) << target;
    try {
      ProcessTrainFileInBatch(source, target, ConfigsOf2011To2013(kCzech), kCzech);
      FAIL() << target;
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), "Nelze ukládat do zdrojového souboru!");
    }
  }
  EXPECT_EQ(ReadBytes(source), Lines({kLineA}));
  EXPECT_FALSE(IsSourceFile(source, folder.File("out.csv")));
}

#ifdef _WIN32
// Windows names one file in many spellings: letter case, either slash, relative paths.
TEST(TrainFile, BatchNeverWritesIntoItsSourceSpeltOtherwise)
{
  TTemporaryFolder folder;
  const std::string source = folder.File("Vlaky žluťoučký kůň.csv");
  WriteBytes(source, Lines({kLineA}));
  WriteBytes(folder.File("other.csv"), Lines({kLineA}));
  std::string slashes = source;
  std::replace(slashes.begin(), slashes.end(), '\\', '/');
  std::string upper = source;
  upper.replace(upper.size() - 4, 4, ".CSV");
  const auto folderPath = FilePath(folder.File(""));
  const auto previousFolder = std::filesystem::current_path();
  std::filesystem::current_path(folderPath);
  for (const std::string& target :
       {slashes, upper, std::string("VLAKY žluťoučký kůň.csv"), std::string(".\\Vlaky žluťoučký kůň.csv"),
        "..\\" + FileNameText(folderPath.parent_path().filename()) + "/Vlaky žluťoučký kůň.csv"}) {
    EXPECT_TRUE(IsSourceFile(source, target)) << target;
    try {
      ProcessTrainFileInBatch(source, target, ConfigsOf2011To2013(kCzech), kCzech);
      ADD_FAILURE() << target;
    } catch (const EInOutError& e) {
      EXPECT_STREQ(e.what(), kTargetIsSource) << target;
    }
  }
  EXPECT_FALSE(IsSourceFile(source, "other.csv"));
  std::filesystem::current_path(previousFolder);
  EXPECT_EQ(ReadBytes(source), Lines({kLineA}));
}
#endif

namespace {

// A 64-bit FNV-1a hash: the fingerprint of a long output checked byte for byte.
std::uint64_t Fnv1a64(std::string_view paBytes)
{
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : paBytes)
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// 100,000 varied lines, the same on every run: both kinds, every flag on and off (also
// as a word or empty), Czech, quoted, tilde and spaced names, weights and distances with
// blanks, decimals and exponents, lines skipped for their kind, a header, and a last
// line whose weight is no number.
std::string GeneratedBatchText()
{
  constexpr int kLines = 100000;
  const char* const names[] = {"Os %d",   "Rychlík Žďár %d", "\"Ex;%d \"\"Šumava\"\"\"",
                               "Nex~~%d", " R  %d ",         "Pn ěščřžýáíé %d"};
  const char* const flags[] = {"0", "1", "0", "ano", "0", ""};
  const char* const distances[] = {"0", "%d", "%d,5", "%d,125", " %d,05 ", "0,%d", "%d,999", "%d,5E-1", "%d,"};
  std::uint32_t state = 12345;
  const auto next = [&state](std::uint32_t paBound) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % paBound;
  };
  std::string text = kHeader + "\n";
  char field[64];
  for (int i = 1; i < kLines - 1; ++i) {
    std::snprintf(field, sizeof field, names[next(std::size(names))], i);
    std::string line = field;
    line += next(40) == 0 ? ";2" : next(2) ? ";1" : ";0";
    for (int flag = 0; flag < 7; ++flag)
      line.append(";").append(flags[next(std::size(flags))]);
    line.append(next(9) == 0 ? "; " : ";").append(std::to_string(next(4000)));
    for (int distance = 0; distance < 6; ++distance) {
      // Drawn one after the other: the order of a call's arguments is the compiler's.
      const int value = static_cast<int>(next(distance == 0 ? 900 : 300));
      std::snprintf(field, sizeof field, distances[next(std::size(distances))], value);
      line.append(";").append(field);
    }
    if (next(10) == 0)
      line.append(";poznámka ").append(std::to_string(i));
    text += line + (next(5) == 0 ? "\n" : "\r\n");
  }
  return text + "Vlak;1;0;0;0;0;0;0;0;tuna;0;0;0;0;0;0\r\n";
}

}  // namespace

// The whole output of a long generated file, against fingerprints of the output as it
// has always been: any change of a charge, a number's form, a line's bytes or its
// encoding shows.
TEST(TrainFile, BatchOfALongFileGivesTheSameBytesAsEver)
{
  TTemporaryFolder folder;
  const std::string text = GeneratedBatchText();
  const struct
  {
    TTextEncoding encoding;
    std::uint64_t hash;
    std::size_t size;
  } cases[] = {
      {TTextEncoding::Cp1250, 16644048961279393650ull, 11308712},
      {TTextEncoding::Utf8WithMark, 17911623246379772220ull, 11930303},
      {TTextEncoding::Utf16LE, 7401322171120052241ull, 22617426},
  };
  for (const auto& c : cases) {
    WriteBytes(folder.File("in.csv"), ByteOrderMark(c.encoding) + EncodeText(text, c.encoding));
    try {
      ProcessTrainFileInBatch(folder.File("in.csv"), folder.File("out.csv"), ConfigsOf2011To2013(kCzech), kCzech);
      ADD_FAILURE() << "the last line must end the batch";
    } catch (const EConvertError& e) {
      EXPECT_EQ(std::string(e.what()),
                folder.File("in.csv") + ":100000: pole 10 (hmotnost): 'tuna' není platné celé číslo");
    }
    const std::string output = ReadBytes(folder.File("out.csv"));
    EXPECT_EQ(output.size(), c.size) << static_cast<int>(c.encoding);
    EXPECT_EQ(Fnv1a64(output), c.hash) << static_cast<int>(c.encoding);
  }
}
