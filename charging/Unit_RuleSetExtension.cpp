#include "charging/Unit_RuleSetExtension.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_Translation.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::string_view kHeaderStart = "[ROVEK 2 rozšíření ";
constexpr std::string_view kHeaderEnd = "]";

// The keys of the block's lines.
constexpr std::string_view kSource = "source", kValidity = "validity", kParameter = "parameter",
                           kProductFactor = "product_factor", kStopPrice = "stop_price", kPart = "part";

constexpr std::array<std::pair<TProductCategory, std::string_view>, kProductCategoryCount> kCategoryKeys = {{
    {TProductCategory::Passenger, "passenger"},
    {TProductCategory::SingleWagon, "single_wagon"},
    {TProductCategory::Combined, "combined"},
    {TProductCategory::NonStandard, "non_standard"},
    {TProductCategory::NonSpecific, "non_specific"},
}};

// Fields are separated by ';'; a backslash makes the next character plain, and "\n" and
// "\r" stand for line breaks, so that any text fits on its line.
std::string Escaped(std::string_view paText)
{
  std::string result;
  for (char c : paText) {
    if (c == '\\' || c == ';')
      result += '\\';
    result += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
  }
  return result;
}

std::vector<std::string> SplitFields(std::string_view paText)
{
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < paText.size(); ++i) {
    const char c = paText[i];
    if (c == ';')
      fields.emplace_back();
    else if (c == '\\' && i + 1 < paText.size()) {
      const char next = paText[++i];
      fields.back() += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else
      fields.back() += c;
  }
  return fields;
}

std::string Flag(bool paValue) { return paValue ? "1" : "0"; }

std::string Line(std::string_view paKey, std::initializer_list<std::string> paFields)
{
  std::string line(paKey);
  line += '=';
  bool first = true;
  for (const std::string& field : paFields) {
    if (!first)
      line += ';';
    line += Escaped(field);
    first = false;
  }
  return line;
}

// Reads the fields of one line; every failure is an error naming the line.
class TLineReader
{
public:
  TLineReader(std::vector<std::string> paFields, std::string_view paDecimalSeparator)
      : aFields(std::move(paFields)), aSeparator(paDecimalSeparator)
  {
  }

  void ExpectCount(std::size_t paCount) const
  {
    if (aFields.size() != paCount)
      throw EConvertError(FormatText(Translate("RuleSet", "má %1 polí místo %2"),
                                     {std::to_string(aFields.size()), std::to_string(paCount)}));
  }
  const std::string& Text(std::size_t paIndex) const { return aFields[paIndex]; }
  double Number(std::size_t paIndex) const { return StrToFloat(aFields[paIndex], aSeparator); }
  int Integer(std::size_t paIndex, int paLow, int paHigh) const
  {
    std::int32_t value = 0;
    if (!TryStrToInt(aFields[paIndex], value) || value < paLow || value > paHigh)
      throw EConvertError(FormatText(Translate("RuleSet", "„%1“ není celé číslo od %2 do %3"),
                                     {aFields[paIndex], std::to_string(paLow), std::to_string(paHigh)}));
    return value;
  }
  bool IsSet(std::size_t paIndex) const { return Integer(paIndex, 0, 1) == 1; }
  std::optional<std::chrono::year_month_day> OptionalDay(std::size_t paIndex) const
  {
    if (aFields[paIndex].empty())
      return std::nullopt;
    const auto day = ParseDay(aFields[paIndex]);
    if (!day)
      throw EConvertError(FormatText(Translate("RuleSet", "„%1“ není den ve tvaru d.m.rrrr"), {aFields[paIndex]}));
    return day;
  }
  TProductCategory Category(std::size_t paIndex) const
  {
    for (const auto& [category, key] : kCategoryKeys)
      if (aFields[paIndex] == key)
        return category;
    throw EConvertError(FormatText(Translate("RuleSet", "„%1“ není kategorie produktu"), {aFields[paIndex]}));
  }

private:
  std::vector<std::string> aFields;
  std::string_view aSeparator;
};

void ReadItem(std::string_view paKey, const TLineReader& paLine, TRuleSetExtension& paExtension)
{
  if (paKey == kSource) {
    paLine.ExpectCount(1);
    paExtension.Source = paLine.Text(0);
  } else if (paKey == kValidity) {
    paLine.ExpectCount(2);
    paExtension.Validity = {paLine.OptionalDay(0), paLine.OptionalDay(1)};
    if (paExtension.Validity.From && paExtension.Validity.To && *paExtension.Validity.To < *paExtension.Validity.From)
      throw EConvertError(Translate("RuleSet", "poslední den platnosti je před prvním"));
  } else if (paKey == kParameter) {
    paLine.ExpectCount(6);
    paExtension.Parameters.push_back(
        {paLine.Text(0), paLine.Number(1), paLine.Integer(2, 0, 15), paLine.Text(3), paLine.Text(4), paLine.IsSet(5)});
  } else if (paKey == kProductFactor) {
    paLine.ExpectCount(3);
    paExtension.ProductFactors.push_back({paLine.Category(0), paLine.Number(1), paLine.IsSet(2)});
  } else if (paKey == kStopPrice) {
    paLine.ExpectCount(3);
    paExtension.StopPrices.push_back({paLine.Integer(0, 0, 99), paLine.Number(1), paLine.IsSet(2)});
  } else if (paKey == kPart) {
    paLine.ExpectCount(2);
    paExtension.Parts.emplace_back(paLine.Text(0), paLine.Text(1));
  } else
    throw EConvertError(FormatText(Translate("RuleSet", "neznámá položka „%1“"), {std::string(paKey)}));
}

}  // namespace

std::string_view ProductCategoryKey(TProductCategory paCategory)
{
  return kCategoryKeys[static_cast<std::size_t>(paCategory)].second;
}

bool IsRuleSetExtensionHeader(std::string_view paLine)
{
  return paLine.starts_with(kHeaderStart) && paLine.ends_with(kHeaderEnd);
}

std::vector<std::string> WriteRuleSetExtension(const TRuleSetExtension& paExtension,
                                               std::string_view paDecimalSeparator)
{
  const auto number = [&](double paValue, int paDecimals) {
    return ExactNumberText(paValue, paDecimals, paDecimalSeparator);
  };
  const auto day = [](const std::optional<std::chrono::year_month_day>& paDay) {
    return paDay ? DayText(*paDay) : std::string();
  };
  std::vector<std::string> lines{std::string(kHeaderStart) + std::to_string(kRuleSetExtensionVersion) +
                                 std::string(kHeaderEnd)};
  if (!paExtension.Source.empty())
    lines.push_back(Line(kSource, {paExtension.Source}));
  if (!paExtension.Validity.IsAlways())
    lines.push_back(Line(kValidity, {day(paExtension.Validity.From), day(paExtension.Validity.To)}));
  for (const TRuleParameter& parameter : paExtension.Parameters)
    lines.push_back(Line(
        kParameter, {parameter.Name, number(parameter.Value, parameter.Decimals), std::to_string(parameter.Decimals),
                     parameter.Unit, parameter.Description, Flag(parameter.IsUnknown)}));
  for (const TProductFactor& factor : paExtension.ProductFactors)
    lines.push_back(Line(kProductFactor, {std::string(ProductCategoryKey(factor.Category)), number(factor.Value, 2),
                                          Flag(factor.IsUnknown)}));
  for (const TStopPrice& price : paExtension.StopPrices)
    lines.push_back(Line(kStopPrice, {std::to_string(price.Category), number(price.Value, 2), Flag(price.IsUnknown)}));
  for (const auto& [name, formula] : paExtension.Parts)
    lines.push_back(Line(kPart, {name, formula}));
  return lines;
}

TRuleSetExtension ReadRuleSetExtension(std::span<const std::string> paLines, std::size_t paFirstLineNumber,
                                       std::string_view paOrigin, std::string_view paDecimalSeparator)
{
  const auto failure = [&](std::size_t paIndex, const std::string& paWhy) {
    return EConvertError(FormatText(Translate("RuleSet", "Sada nastavení %1, řádek %2: %3."),
                                    {std::string(paOrigin), std::to_string(paFirstLineNumber + paIndex), paWhy}));
  };
  const std::string_view header = paLines.empty() ? std::string_view() : std::string_view(paLines[0]);
  std::int32_t version = 0;
  if (!IsRuleSetExtensionHeader(header) ||
      !TryStrToInt(header.substr(kHeaderStart.size(), header.size() - kHeaderStart.size() - kHeaderEnd.size()),
                   version) ||
      version < 1)
    throw failure(0, Translate("RuleSet", "chybná hlavička rozšíření"));
  if (version > kRuleSetExtensionVersion)
    throw EConvertError(FormatText(Translate("RuleSet",
                                             "Sada nastavení %1 je ve verzi %2, kterou tento program "
                                             "nezná. Otevřete ji novějším programem."),
                                   {std::string(paOrigin), std::to_string(version)}));
  TRuleSetExtension extension;
  for (std::size_t i = 1; i < paLines.size(); ++i) {
    const std::string& line = paLines[i];
    if (TrimBlanks(line).empty())
      continue;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos)
      throw failure(i, Translate("RuleSet", "chybí znak „=“"));
    try {
      ReadItem(std::string_view(line).substr(0, equals),
               TLineReader(SplitFields(std::string_view(line).substr(equals + 1)), paDecimalSeparator), extension);
    } catch (const EConvertError& error) {
      throw failure(i, error.what());
    }
  }
  return extension;
}

std::string DayText(std::chrono::year_month_day paDay)
{
  return std::to_string(static_cast<unsigned>(paDay.day())) + "." +
         std::to_string(static_cast<unsigned>(paDay.month())) + "." + std::to_string(static_cast<int>(paDay.year()));
}

std::optional<std::chrono::year_month_day> ParseDay(std::string_view paText)
{
  const std::string_view text = TrimBlanks(paText);
  int parts[3] = {};
  const char* position = text.data();
  const char* const end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (position == end || *position != '.')
        return std::nullopt;
      ++position;
    }
    const auto [next, error] = std::from_chars(position, end, parts[i]);
    if (error != std::errc() || next == position)
      return std::nullopt;
    position = next;
  }
  const std::chrono::year_month_day day{std::chrono::year(parts[2]), std::chrono::month(parts[1]),
                                        std::chrono::day(parts[0])};
  if (position != end || parts[0] < 1 || parts[1] < 1 || parts[2] < 1 || parts[2] > 9999 || !day.ok())
    return std::nullopt;
  return day;
}

std::string ExactNumberText(double paValue, int paDecimals, std::string_view paDecimalSeparator)
{
  const auto withSeparator = [&](std::string paText) {
    if (const std::size_t point = paText.find('.'); point != std::string::npos)
      paText.replace(point, 1, paDecimalSeparator);
    return paText;
  };
  // Not printf: the C locale of a Qt program follows the user's.
  char buffer[400];
  const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, paValue, std::chars_format::fixed, paDecimals);
  std::string text = withSeparator(std::string(buffer, fixed.ec == std::errc() ? fixed.ptr : buffer));
  double back = 0;
  if (TryStrToFloat(text, paDecimalSeparator, back) && back == paValue)
    return text;
  const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, paValue);
  return withSeparator(std::string(buffer, shortest.ec == std::errc() ? shortest.ptr : buffer));
}
