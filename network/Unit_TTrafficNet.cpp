#include "network/Unit_TTrafficNet.h"

#include "network/Unit_TPointIndex.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"
#include "platform/Unit_Translation.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <limits>

namespace {

// Only the lines of this code are used: compared as text, leading zeros included.
constexpr const char* kUsedCode = "0054";

// Far beyond any segment, yet a way through every segment of the largest network the
// 32-bit indexes allow sums such lengths to a finite total.
constexpr double kMaxSegmentLength = 1e12;

// Whether a character separates fields, as the splitting of delimited text takes it:
// control characters, and spaces unless they are kept in their fields.
bool IsBlank(char paCharacter, bool paIsSpaceKept)
{
  const auto code = static_cast<unsigned char>(paCharacter);
  return code >= 1 && code <= (paIsSpaceKept ? 31 : 32);
}

// Splits a line without quotes into views of its fields, as SplitDelimitedText (or, with
// paIsSpaceKept, SplitDelimitedTextKeepingSpaces) splits it.
void SplitPlainLine(std::string_view paLine, bool paIsSpaceKept, std::vector<std::string_view>& paFields)
{
  paFields.clear();
  std::size_t position = 0;
  const auto skipBlanks = [&] {
    while (position < paLine.size() && IsBlank(paLine[position], paIsSpaceKept))
      ++position;
  };
  skipBlanks();
  while (position < paLine.size()) {
    const std::size_t start = position;
    while (position < paLine.size() && paLine[position] != '|' && !IsBlank(paLine[position], paIsSpaceKept))
      ++position;
    paFields.push_back(paLine.substr(start, position - start));
    skipBlanks();
    if (position < paLine.size() && paLine[position] == '|') {
      if (position + 1 == paLine.size())
        paFields.emplace_back();  // a delimiter that ends the line opens one more, empty field
      ++position;
      skipBlanks();
    }
  }
}

// Reads an exchange file line by line into fields, and words a fault of the current line
// with the file's name and the line's number. The fields are views of the line, valid
// until the next line.
class TExchangeFileReader
{
public:
  enum class TKind { Points, Segments };

  TExchangeFileReader(const std::string& paFileName, TKind paKind)
      : aReader(paFileName, TLineBreaks::LineFeed), aKind(paKind)
  {
  }

  // The next line's fields; false at the end of the file.
  bool Next()
  {
    if (!aReader.ReadLine(aLine))
      return false;
    // The reader keeps a CR that does not end a line; the exchange files drop it.
    if (aLine.find('\r') != std::string::npos)
      std::erase(aLine, '\r');
    const bool isSpaceKept = aKind == TKind::Points;
    // Lines without quotes (and, where spaces are kept, without the '~' that protects
    // them) are split in place; the others as the general splitting does.
    if (aLine.find('"') == std::string::npos && !(isSpaceKept && aLine.find('~') != std::string::npos)) {
      SplitPlainLine(aLine, isSpaceKept, aFields);
    } else {
      if (isSpaceKept)
        SplitDelimitedTextKeepingSpaces(aLine, '|', aSplitFields);
      else
        SplitDelimitedText(aLine, '|', aSplitFields);
      aFields.assign(aSplitFields.begin(), aSplitFields.end());
    }
    if (aFields.empty())
      Fail(Translate("Network", "řádek neobsahuje žádné pole"));
    return true;
  }

  // paIndex counts from 0; messages count the fields from 1, as a user counts them.
  std::string_view Field(std::size_t paIndex) const
  {
    if (paIndex >= aFields.size())
      FailField(paIndex, Translate("Network", "chybí"));
    return aFields[paIndex];
  }

  // Whether the field is there and an integer, into paValue.
  bool TryInteger(std::size_t paIndex, std::int32_t& paValue) const
  {
    return paIndex < aFields.size() && TryStrToInt(aFields[paIndex], paValue);
  }

  std::int32_t Integer(std::size_t paIndex) const
  {
    std::int32_t value;
    if (!TryInteger(paIndex, value))
      FailInteger(paIndex);
    return value;
  }

  // The fault of a field that is missing or no integer.
  [[noreturn]] void FailInteger(std::size_t paIndex) const
  {
    FailField(paIndex, FormatText(Translate("Number", "'%1' není platné celé číslo"), {Field(paIndex)}));
  }

  [[noreturn]] void FailField(std::size_t paIndex, const std::string& paWhat) const
  {
    Fail(FormatText(Translate("Network", "pole %1: %2"), {std::to_string(paIndex + 1), paWhat}));
  }

  [[noreturn]] void Fail(const std::string& paWhat) const
  {
    throw EConvertError(FormatText(Translate("Network", "Soubor %1, řádek %2: %3"),
                                   {aReader.FileName(), std::to_string(aReader.LineNumber()), paWhat}));
  }

private:
  TTextReader aReader;
  TKind aKind;
  std::string aLine;
  std::vector<std::string_view> aFields;
  std::vector<std::string> aSplitFields;  // of a line the general splitting reads
};

// The first character of a UTF-8 text as a 16-bit character (the high surrogate for one
// beyond the basic plane); the text is not empty.
char16_t FirstCharacter(std::string_view paText)
{
  assert(!paText.empty());
  const auto lead = static_cast<unsigned char>(paText[0]);
  const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t code = length == 0 ? lead : lead & (0x3F >> length);
  for (int i = 1; i <= length && i < static_cast<int>(paText.size()); ++i)
    code = (code << 6) | (static_cast<unsigned char>(paText[i]) & 0x3F);
  return code > 0xFFFF ? static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)) : static_cast<char16_t>(code);
}

std::int32_t ClampToInt32(std::int64_t paValue)
{
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(paValue, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t kNoPredecessor = std::numeric_limits<std::int32_t>::min();
// The priority of a point not yet reached: above every finite total, so that a way of any
// length or price (a heavy train's cheapest way passes 2^31 Kč) is found.
constexpr double kUnreached = std::numeric_limits<double>::infinity();

// The queue of the search over the points reached: a four-way min-heap of distances and
// points, each point told its slot, so that a lowered distance moves the point's entry.
// It is built to spare the processor branches it cannot foresee: the distances, never
// negative, are compared as the integers of their bits, which order them alike, and
// entries of infinity stand behind the live ones, so that every slot with children has
// four to compare.
using TQueued = std::pair<std::uint64_t, std::int32_t>;

template <typename TSetSlot>
class TNearestQueue
{
public:
  TNearestQueue(std::vector<TQueued>& paEntries, const TSetSlot& paSetSlot) : aEntries(paEntries), aSetSlot(paSetSlot)
  {
    aEntries.assign(kChildren, kNone);
  }

  bool IsEmpty() const { return aCount == 0; }

  void Push(double paDistance, std::int32_t paPoint)
  {
    aEntries.push_back(kNone);
    aEntries[aCount].second = paPoint;
    Lower(aCount++, paDistance);
  }

  // Lowers the distance of the entry in a slot and moves it toward the root.
  void Lower(std::size_t paSlot, double paDistance)
  {
    const TQueued item{std::bit_cast<std::uint64_t>(paDistance), aEntries[paSlot].second};
    while (paSlot > 0) {
      const std::size_t parent = (paSlot - 1) / kChildren;
      if (aEntries[parent].first <= item.first)
        break;
      Place(aEntries[parent], paSlot);
      paSlot = parent;
    }
    Place(item, paSlot);
  }

  std::pair<double, std::int32_t> PopNearest()
  {
    const TQueued nearest = aEntries[0];
    const TQueued last = aEntries[--aCount];
    aEntries[aCount] = kNone;
    std::size_t slot = 0;
    for (std::size_t first = 1; first < aCount; first = kChildren * slot + 1) {
      const std::size_t a = first + (aEntries[first + 1].first < aEntries[first].first);
      const std::size_t b = first + 2 + (aEntries[first + 3].first < aEntries[first + 2].first);
      const std::size_t child = a + (b - a) * (aEntries[b].first < aEntries[a].first);
      if (aEntries[child].first >= last.first)
        break;
      Place(aEntries[child], slot);
      slot = child;
    }
    if (aCount > 0)
      Place(last, slot);
    return {std::bit_cast<double>(nearest.first), nearest.second};
  }

private:
  static constexpr std::size_t kChildren = 4;
  static constexpr TQueued kNone{std::bit_cast<std::uint64_t>(std::numeric_limits<double>::infinity()), -1};

  void Place(const TQueued& paItem, std::size_t paSlot)
  {
    aEntries[paSlot] = paItem;
    aSetSlot(paItem.second, static_cast<std::int32_t>(paSlot));
  }

  std::vector<TQueued>& aEntries;
  const TSetSlot& aSetSlot;
  std::size_t aCount = 0;
};

std::uint64_t NextGeneration()
{
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Looked at every few thousand lines: often enough to stop at once, seldom enough to cost nothing.
void ThrowIfStopped(const std::stop_token& paStop, std::uint32_t paLine)
{
  if (paLine % 4096 == 0 && paStop.stop_requested())
    throw ECancelled(Translate("Network", "Načítání sítě bylo zrušeno."));
}

}  // namespace

TTrafficNet::TTrafficNet(const std::string& paPathDB, const std::string& paPathDU, const TFormatSettings& paSettings,
                         std::stop_token paStop)
    : aGeneration(NextGeneration())
{
  LoadPoints(paPathDB, paStop);
  // A network without points is of no use, and mostly means the wrong file, or one of
  // another delimiter.
  if (aDataPoints.empty())
    throw EConvertError(FormatText(Translate("Network", "Soubor %1 neobsahuje žádný bod sítě."), {paPathDB}));
  LoadSegments(paPathDU, FileDecimalSeparator(paSettings), paStop);
  ComputeMapBoundaries();
  BuildIncidences();
}

TTrafficNet::~TTrafficNet() = default;

void TTrafficNet::LoadPoints(const std::string& paPathDB, std::stop_token paStop)
{
  TExchangeFileReader reader(paPathDB, TExchangeFileReader::TKind::Points);
  aPointArrays.NameStarts.push_back(0);
  for (std::uint32_t line = 0; reader.Next(); ++line) {
    ThrowIfStopped(paStop, line);
    if (reader.Field(0) != kUsedCode)
      continue;
    // The fields are read in this order, which decides the fault reported for a bad line.
    const std::int32_t districtCode = reader.Integer(2);
    const std::string_view name = reader.Field(3);
    const std::int32_t x = reader.Integer(4);
    const std::int32_t y = reader.Integer(5);
    const std::int32_t number = reader.Integer(1);
    aDataPoints.emplace_back(aPointArrays, number, static_cast<std::uint8_t>(districtCode), x, y,
                             static_cast<std::int32_t>(aDataPoints.size()));
    aPointArrays.Names += name;
    aPointArrays.NameStarts.push_back(aPointArrays.Names.size());
  }
  // The segments point at the points from now on: they never move again.
  aDataPoints.shrink_to_fit();
  aPointArrays.Names.shrink_to_fit();
  aPointArrays.NameStarts.shrink_to_fit();
}

void TTrafficNet::LoadSegments(const std::string& paPathDU, const std::string& paDecimalSeparator,
                               std::stop_token paStop)
{
  TExchangeFileReader reader(paPathDU, TExchangeFileReader::TKind::Segments);
  const TPointIndex index(aDataPoints);
  std::string decimalText;
  for (std::uint32_t line = 0; reader.Next(); ++line) {
    ThrowIfStopped(paStop, line);
    if (reader.Field(0) != kUsedCode || reader.Field(3) != kUsedCode)
      continue;
    const std::int32_t number1 = reader.Integer(1);
    const std::int32_t number2 = reader.Integer(4);
    TPointKey key1{number1, 0}, key2{number2, 0};
    const bool isDistrict1Read = reader.TryInteger(2, key1.DistrictCode);
    const bool isDistrict2Read = reader.TryInteger(5, key2.DistrictCode);
    const TPointIndex::TLookup end1 = index.Lookup(key1);
    const TPointIndex::TLookup end2 = index.Lookup(key2);
    // A district code is read only where some point has the number, as matching the
    // points one by one reads it, and so only there a bad one is a fault.
    if (end1.HasNumber && !isDistrict1Read)
      reader.FailInteger(2);
    if (end2.HasNumber && !isDistrict2Read)
      reader.FailInteger(5);
    if (!end1.HasNumber || !end2.HasNumber)
      continue;
    const auto ends = index.FindEnds(end1, end2);
    if (!ends)
      continue;

    // Lengths come with either decimal mark; only the first full stop is taken for one.
    const std::string_view lengthText = reader.Field(6);
    decimalText.assign(lengthText);
    if (const std::size_t stop = decimalText.find('.'); stop != std::string::npos)
      decimalText[stop] = ',';
    double length;
    if (!TryStrToFloat(decimalText, paDecimalSeparator, length))
      reader.FailField(6, FormatText(Translate("Number", "'%1' není platné číslo"), {lengthText}));
    // A negative length would pay the train for the way; one beyond any railway's could
    // make the sum of a way overflow.
    if (!(length >= 0 && length <= kMaxSegmentLength))
      reader.FailField(6,
                       FormatText(Translate("Network", "délka '%1' je záporná nebo větší než 10^12 km"), {lengthText}));
    const std::string_view category = reader.Field(7);
    if (category.empty())
      reader.FailField(7, Translate("Network", "chybí kategorie tratě"));
    const std::string_view electrification = reader.Field(8);
    aDataSegments.emplace_back(&aDataPoints[ends->first], &aDataPoints[ends->second], length, FirstCharacter(category),
                               electrification.empty() ? u'0' : FirstCharacter(electrification),
                               static_cast<std::int32_t>(aDataSegments.size()));
  }
  aDataSegments.shrink_to_fit();
  aSegmentLengths.reserve(aDataSegments.size());
  for (const TDataSegment& segment : aDataSegments)
    aSegmentLengths.push_back(segment.Length());
}

void TTrafficNet::ComputeMapBoundaries()
{
  std::int64_t left = std::numeric_limits<std::int32_t>::max(), top = left;
  std::int64_t right = std::numeric_limits<std::int32_t>::min(), bottom = right;
  for (const TDataPoint& point : aDataPoints) {
    left = std::min<std::int64_t>(left, point.XCoordinate());
    right = std::max<std::int64_t>(right, point.XCoordinate());
    top = std::min<std::int64_t>(top, point.YCoordinate());
    bottom = std::max<std::int64_t>(bottom, point.YCoordinate());
  }
  // The map keeps more room on the right, for the names of the easternmost points.
  aMapBoundaries = {ClampToInt32(left - 200), ClampToInt32(top - 200), ClampToInt32(right + 400),
                    ClampToInt32(bottom + 200)};
}

void TTrafficNet::BuildIncidences()
{
  std::vector<std::int32_t>& first = aPointArrays.FirstIncidence;
  first.assign(aDataPoints.size() + 1, 0);
  for (const TDataSegment& segment : aDataSegments) {
    ++first[segment.DataPoint1()->IndexOfArray() + 1];
    ++first[segment.DataPoint2()->IndexOfArray() + 1];
  }
  for (std::size_t i = 1; i < first.size(); ++i)
    first[i] += first[i - 1];
  // Walking the segments in their order fills each point's run in load order.
  aPointArrays.Incidences.resize(static_cast<std::size_t>(first.back()));
  std::vector<std::int32_t> next(first.begin(), first.end() - 1);
  for (const TDataSegment& segment : aDataSegments)
    for (const TDataPoint* end : {segment.DataPoint1(), segment.DataPoint2()})
      aPointArrays.Incidences[next[end->IndexOfArray()]++] = {segment.OtherEnd(end)->IndexOfArray(),
                                                              segment.IndexOfArray()};
  aPointArrays.Segments = aDataSegments.data();
}

std::span<const TIncidence> TTrafficNet::IncidencesOf(std::int32_t paPoint) const
{
  const std::vector<std::int32_t>& first = aPointArrays.FirstIncidence;
  return std::span(aPointArrays.Incidences).subspan(first[paPoint], first[paPoint + 1] - first[paPoint]);
}

TPath TTrafficNet::FindPath(const TDataPoint* paStart, const TDataPoint* paTarget,
                            std::span<const double> paWeights) const
{
  return FindPath(paStart, paTarget, paWeights, aSearch);
}

TPath TTrafficNet::FindPath(const TDataPoint* paStart, const TDataPoint* paTarget, std::span<const double> paWeights,
                            TSearchArrays& paArrays) const
{
  return std::move(FindPaths(paStart, {&paTarget, 1}, paWeights, paArrays).front());
}

std::vector<TPath> TTrafficNet::FindPaths(const TDataPoint* paStart, std::span<const TDataPoint* const> paTargets,
                                          std::span<const double> paWeights, TSearchArrays& paArrays) const
{
  assert(paWeights.size() == aDataSegments.size());
  std::vector<std::int32_t> targets;
  targets.reserve(paTargets.size());
  for (const TDataPoint* target : paTargets)
    targets.push_back(target->IndexOfArray());
  std::vector<TPath> paths(targets.size());
  const bool isInOrder = SearchReachedPoints(paStart->IndexOfArray(), targets, paWeights.data(), paArrays);
  // The targets whose ways only the search over all points tells.
  std::vector<std::int32_t> tied;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (isInOrder && !IsTiedWay(targets[i], paArrays))
      paths[i] = PathTo(targets[i], paArrays);
    else
      tied.push_back(targets[i]);
  }
  if (tied.empty())
    return paths;
  SearchAllPoints(paStart->IndexOfArray(), tied, paWeights.data(), paArrays);
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (paths[i].Points.empty())
      paths[i] = PathTo(targets[i], paArrays);
  return paths;
}

std::size_t TTrafficNet::StartSearch(std::span<const std::int32_t> paTargets, TSearchArrays& paArrays) const
{
  const TSearchArrays::TReach unreached{kUnreached, -1, kNoPredecessor, 0, false, false, false};
  // Only the points the last search reached, or marked, need to be made unreached again.
  if (paArrays.Reach.size() != aDataPoints.size()) {
    paArrays.Reach.assign(aDataPoints.size(), unreached);
  } else {
    for (const std::int32_t point : paArrays.Reached)
      paArrays.Reach[point] = unreached;
  }
  paArrays.Reached.clear();
  std::size_t count = 0;
  for (const std::int32_t target : paTargets)
    if (!std::exchange(paArrays.Reach[target].IsTarget, true)) {
      paArrays.Reached.push_back(target);
      ++count;
    }
  return count;
}

// Dijkstra's search with a queue of the points reached so far; it gives the way of the
// search over all points (SearchAllPoints) as long as no point of that way has two
// predecessors of the same distance giving it the same total: of those the queue of all
// points lets out first the one its order of equal priorities puts first, which this
// queue does not know. Such ties are noted, also after the last target, among the points
// of its distance (IsTiedWay tells them); returns false when a weight is negative (then
// distances do not leave the queue in order). Going on past a target changes nothing of
// its way: every point of it has left the queue, and the points that leave it before the
// search to that target alone would stop leave it in the same order.
bool TTrafficNet::SearchReachedPoints(std::int32_t paStart, std::span<const std::int32_t> paTargets,
                                      const double* paWeights, TSearchArrays& paArrays) const
{
  std::size_t targetsLeft = StartSearch(paTargets, paArrays);
  const auto setSlot = [&](std::int32_t paPoint, std::int32_t paSlot) { paArrays.Reach[paPoint].Slot = paSlot; };
  TNearestQueue queue(paArrays.Queue, setSlot);
  paArrays.Reach[paStart].Distance = 0;
  paArrays.Reached.push_back(paStart);
  queue.Push(0, paStart);
  double targetDistance = kUnreached;  // of the last target, once every one has left the queue
  while (!queue.IsEmpty()) {
    const auto [distance, point] = queue.PopNearest();
    if (distance > targetDistance)
      break;
    TSearchArrays::TReach& current = paArrays.Reach[point];
    current.IsVisited = true;
    if (current.IsTarget && --targetsLeft == 0)
      targetDistance = distance;
    for (const TIncidence& incidence : IncidencesOf(point)) {
      const double weight = paWeights[incidence.Segment];
      if (!(weight >= 0))
        return false;
      TSearchArrays::TReach& other = paArrays.Reach[incidence.OtherEnd];
      const double total = distance + weight;
      if (total < other.Distance) {
        const bool isQueued = other.Distance < kUnreached;
        other.Distance = total;
        other.Through = incidence.Segment;
        other.Predecessor = point;
        other.IsTied = false;
        if (isQueued) {
          queue.Lower(other.Slot, total);
        } else {
          queue.Push(total, incidence.OtherEnd);
          paArrays.Reached.push_back(incidence.OtherEnd);
        }
      } else if (total == other.Distance && other.Predecessor != point && other.Predecessor != kNoPredecessor &&
                 distance == paArrays.Reach[other.Predecessor].Distance) {
        other.IsTied = true;
      }
    }
  }
  return true;
}

bool TTrafficNet::IsTiedWay(std::int32_t paTarget, const TSearchArrays& paArrays) const
{
  for (std::int32_t i = paTarget; i != kNoPredecessor; i = paArrays.Reach[i].Predecessor)
    if (paArrays.Reach[i].IsTied)
      return true;
  return false;
}

// The search in the order that settles every tie: a queue of all points, built in point
// order with all of them unreached. It stops when the last target leaves the queue: each
// target's way is then the one of the search that stops at that target.
void TTrafficNet::SearchAllPoints(std::int32_t paStart, std::span<const std::int32_t> paTargets,
                                  const double* paWeights, TSearchArrays& paArrays) const
{
  std::size_t targetsLeft = StartSearch(paTargets, paArrays);
  const std::size_t count = aDataPoints.size();
  std::vector<TBinaryHeapDataElement>& elements = paArrays.Elements;
  elements.clear();
  elements.reserve(count);
  paArrays.Slots.clear();
  for (std::size_t i = 0; i < count; ++i) {
    elements.emplace_back(kUnreached, static_cast<std::int32_t>(i));
    paArrays.Slots.push_back(&elements.back());
    paArrays.Reached.push_back(static_cast<std::int32_t>(i));
  }
  TBinaryHeapOnArray heap(paArrays.Slots);
  heap.IncreasePriority(elements[paStart].IndexOfArray(), 0);

  while (!heap.IsEmpty()) {
    const TBinaryHeapDataElement* nearest = heap.RemoveMin();
    const std::int32_t point = nearest->indexOfDataPoint();
    const double distance = nearest->Priority();
    paArrays.Reach[point].IsVisited = true;
    if (paArrays.Reach[point].IsTarget && --targetsLeft == 0)
      break;
    for (const TIncidence& incidence : IncidencesOf(point)) {
      const std::int32_t other = incidence.OtherEnd;
      TSearchArrays::TReach& reach = paArrays.Reach[other];
      if (reach.IsVisited)
        continue;
      const double total = distance + paWeights[incidence.Segment];
      TBinaryHeapDataElement& element = elements[other];
      // Strictly smaller: of two ways of equal total the first found stays.
      if (total < element.Priority()) {
        heap.IncreasePriority(element.IndexOfArray(), total);
        reach.Predecessor = point;
        reach.Through = incidence.Segment;
      }
    }
  }
}

TPath TTrafficNet::PathTo(std::int32_t paTarget, const TSearchArrays& paArrays) const
{
  TPath path;
  for (std::int32_t i = paTarget; i != kNoPredecessor; i = paArrays.Reach[i].Predecessor) {
    path.Points.push_back(&aDataPoints[i]);
    if (paArrays.Reach[i].Predecessor != kNoPredecessor)
      path.Segments.push_back(&aDataSegments[paArrays.Reach[i].Through]);
  }
  std::reverse(path.Points.begin(), path.Points.end());
  std::reverse(path.Segments.begin(), path.Segments.end());
  return path;
}

bool TTrafficNet::ExistsPathBetween(const TDataPoint* paDataPointStart, const TDataPoint* paDataPointTarget) const
{
  if (paDataPointStart == paDataPointTarget)
    return true;
  std::vector<char> reached(aDataPoints.size(), false);
  const std::int32_t target = paDataPointTarget->IndexOfArray();
  std::vector<std::int32_t> pending{paDataPointStart->IndexOfArray()};
  reached[pending.back()] = true;
  while (!pending.empty()) {
    const std::int32_t point = pending.back();
    pending.pop_back();
    for (const TIncidence& incidence : IncidencesOf(point)) {
      if (reached[incidence.OtherEnd])
        continue;
      if (incidence.OtherEnd == target)
        return true;
      reached[incidence.OtherEnd] = true;
      pending.push_back(incidence.OtherEnd);
    }
  }
  return false;
}
