#pragma once
// Rule sets: a name, the tax rate, the regional discount, twelve unit prices, eight
// coefficients and the charge formula; their 24-line text format and the built-in ones.
// A rule set may also hold parameters, tables, further parts, a validity and a source.
#include "charging/Unit_RuleSetTerms.h"
#include "charging/Unit_TExpressionTree.h"
#include "platform/Unit_FormatSettings.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Six unit prices in crowns: S1 per train-km, S2 per 1000 gross tonne-km.
class TPriceSet
{
public:
  TPriceSet(double paS1E, double paS1C, double paS1R, double paS2E, double paS2C, double paS2R);

  double S1E() const { return aS1E; }
  double S1C() const { return aS1C; }
  double S1R() const { return aS1R; }
  double S2E() const { return aS2E; }
  double S2C() const { return aS2C; }
  double S2R() const { return aS2R; }
  void SetS1E(double paValue) { aS1E = paValue; }
  void SetS1C(double paValue) { aS1C = paValue; }
  void SetS1R(double paValue) { aS1R = paValue; }
  void SetS2E(double paValue) { aS2E = paValue; }
  void SetS2C(double paValue) { aS2C = paValue; }
  void SetS2R(double paValue) { aS2R = paValue; }

  bool operator==(const TPriceSet&) const = default;

private:
  double aS1E, aS1C, aS1R, aS2E, aS2C, aS2R;
};

class TPrices
{
public:
  // Note the order: freight first.
  TPrices(std::unique_ptr<TPriceSet> paFreight, std::unique_ptr<TPriceSet> paPassenger);
  TPrices(const TPrices& paPrices);
  TPrices& operator=(const TPrices&) = delete;

  TPriceSet& Passenger() const { return *aPassenger; }
  TPriceSet& Freight() const { return *aFreight; }

  // "Osobní vlaky: S1E = 7,56; ...; ; Nákladní vlaky: S1E = 43,63; ... S2R = 36,13"
  std::string GetPriceAsString(const TFormatSettings& paSettings) const;

private:
  std::unique_ptr<TPriceSet> aPassenger;
  std::unique_ptr<TPriceSet> aFreight;
};

class TCoefficients
{
public:
  TCoefficients(double paCoef_IndividualLoads, double paCoef_CombinedTransport, double paCoef_IndependentTractionEURO2,
                double paCoef_IndependentTractionNotEURO2, double paCoef_Nostalgic, double paCoef_Charity,
                double paCoef_Tilting, double paCoef_NonStandard);

  double Coef_IndividualLoads() const { return aCoef_IndividualLoads; }
  double Coef_CombinedTransport() const { return aCoef_CombinedTransport; }
  double Coef_IndependentTractionEURO2() const { return aCoef_IndependentTractionEURO2; }
  double Coef_IndependentTractionNotEURO2() const { return aCoef_IndependentTractionNotEURO2; }
  double Coef_Nostalgic() const { return aCoef_Nostalgic; }
  double Coef_Charity() const { return aCoef_Charity; }
  double Coef_Tilting() const { return aCoef_Tilting; }
  double Coef_NonStandard() const { return aCoef_NonStandard; }
  void SetCoef_IndividualLoads(double paValue) { aCoef_IndividualLoads = paValue; }
  void SetCoef_CombinedTransport(double paValue) { aCoef_CombinedTransport = paValue; }
  void SetCoef_IndependentTractionEURO2(double paValue) { aCoef_IndependentTractionEURO2 = paValue; }
  void SetCoef_IndependentTractionNotEURO2(double paValue) { aCoef_IndependentTractionNotEURO2 = paValue; }
  void SetCoef_Nostalgic(double paValue) { aCoef_Nostalgic = paValue; }
  void SetCoef_Charity(double paValue) { aCoef_Charity = paValue; }
  void SetCoef_Tilting(double paValue) { aCoef_Tilting = paValue; }
  void SetCoef_NonStandard(double paValue) { aCoef_NonStandard = paValue; }

  // "Vozové zásilky: 0,55; Kombinovaná doprava: 0,55; ... Nestandartní: 2,00; "
  std::string GetCoefAsString(const TFormatSettings& paSettings) const;

  bool operator==(const TCoefficients&) const = default;

private:
  double aCoef_IndividualLoads, aCoef_CombinedTransport, aCoef_IndependentTractionEURO2,
      aCoef_IndependentTractionNotEURO2, aCoef_Nostalgic, aCoef_Charity, aCoef_Tilting, aCoef_NonStandard;
};

class TConfig
{
public:
  // The empty rule set: no name, prices, coefficients or formula.
  TConfig();
  // Reads a rule set from a file, or from the built-in text of that name (compared
  // without regard to case). Throws EInOutError / EResNotFound when there is nothing to
  // read and EConvertError when a line is missing or not a number; a formula that does
  // not parse leaves an empty tree (the parser shows its message).
  TConfig(const std::string& paFileName, bool paIsResource, const TFormatSettings& paSettings);
  // Reads a rule set from the lines its file would have, as the constructor above.
  TConfig(const std::vector<std::string>& paLines, const TFormatSettings& paSettings);
  // A deep copy; the formula is parsed anew from the source's text. The source must be complete.
  TConfig(const TConfig& paConfig);
  TConfig& operator=(const TConfig&) = delete;
  ~TConfig();

  // Writes the lines of ToLines. The file is replaced only once it is complete. Throws EInOutError.
  void SaveConfig(const std::string& paFileName, const TFormatSettings& paSettings) const;

  // The lines of the text format: the 24 of every rule set, then the extension block
  // when the rule set uses what they cannot say.
  std::vector<std::string> ToLines(const TFormatSettings& paSettings) const;

  const std::string& Name() const { return aName; }
  void SetName(const std::string& paValue) { aName = paValue; }
  TPrices* Prices() const { return aPrices.get(); }
  TCoefficients* Coefficients() const { return aCoefficients.get(); }
  TExpressionTree* Expression() const { return aExpression.get(); }
  // Put in a new object and hand back the old one.
  std::unique_ptr<TPrices> SetPrices(std::unique_ptr<TPrices> paPrices);
  std::unique_ptr<TCoefficients> SetCoefficients(std::unique_ptr<TCoefficients> paCoefficients);
  std::unique_ptr<TExpressionTree> SetExpression(std::unique_ptr<TExpressionTree> paExpression);
  bool RegionTrainsDiscount() const { return aRegionTrainsDiscount; }
  void SetRegionTrainsDiscount(bool paValue) { aRegionTrainsDiscount = paValue; }
  double ValueAddedTaxRate() const { return aValueAddedTaxRate; }
  void SetValueAddedTaxRate(double paValue) { aValueAddedTaxRate = paValue; }
  // The charge with the value added tax of this rule set.
  double WithTax(double paCharge) const { return paCharge * (1 + aValueAddedTaxRate / 100); }

  // The parameters the formulas read by name, in the rule set's order. Setting them parses
  // the formula and the further parts anew with the new names. Throws EConvertError, and
  // changes nothing, when a name is not one (see ParameterNamesProblem).
  const std::vector<TRuleParameter>& Parameters() const { return aParameters; }
  void SetParameters(std::vector<TRuleParameter> paParameters);
  std::vector<std::string> ParameterNames() const;
  // Their values in the same order: what the formula inputs point at.
  std::span<const double> ParameterValues() const { return aParameterValues; }
  // The value of the parameter of that name, or none.
  std::optional<double> ParameterValue(std::string_view paName) const;
  // Always valid without a validity period.
  const TValidity& Validity() const { return aValidity; }
  void SetValidity(const TValidity& paValue) { aValidity = paValue; }
  // A category missing from the table has the factor 1.
  const std::vector<TProductFactor>& ProductFactors() const { return aProductFactors; }
  void SetProductFactors(std::vector<TProductFactor> paValue) { aProductFactors = std::move(paValue); }
  double ProductFactor(TProductCategory paCategory) const;
  // A category missing from the table has no price: a stop there cannot be charged.
  const std::vector<TStopPrice>& StopPrices() const { return aStopPrices; }
  void SetStopPrices(std::vector<TStopPrice> paValue) { aStopPrices = std::move(paValue); }
  std::optional<double> StopPrice(int paCategory) const;
  // Where the rule set's figures come from; free text.
  const std::string& Source() const { return aSource; }
  void SetSource(const std::string& paValue) { aSource = paValue; }
  // The parts of the charge beside the run, in order; their formulas read the parameters.
  const std::vector<TChargePart>& FurtherParts() const { return aFurtherParts; }
  void SetFurtherParts(std::vector<TChargePart> paParts) { aFurtherParts = std::move(paParts); }
  // Whether the rule set holds anything beyond what the 24 lines can say.
  bool UsesExtensions() const;

private:
  // paOrigin names the file or text in messages about the extension block.
  void ReadLines(const std::vector<std::string>& paLines, const TFormatSettings& paSettings,
                 const std::string& paOrigin);
  // The run formula and every further part parsed anew with the parameter names of today.
  void ReparseFormulas();

  std::string aName;
  std::unique_ptr<TPrices> aPrices;
  std::unique_ptr<TCoefficients> aCoefficients;
  std::unique_ptr<TExpressionTree> aExpression;
  bool aRegionTrainsDiscount = false;
  double aValueAddedTaxRate = 0;
  std::vector<TRuleParameter> aParameters;
  std::vector<double> aParameterValues;
  TValidity aValidity;
  std::vector<TProductFactor> aProductFactors;
  std::vector<TStopPrice> aStopPrices;
  std::string aSource;
  std::vector<TChargePart> aFurtherParts;
};

// Why the parameters cannot stand as they are, or empty when they can: a name is made of
// letters, digits and '_', begins with a letter, is no variable of the formula (but
// KETCS, which a rule set defines) and is given once.
std::string ParameterNamesProblem(const std::vector<TRuleParameter>& paParameters);

// "13.12.2026–31.12.2026", "od 1.1.2027", "do 31.12.2026" or "bez omezení".
std::string ValidityAsString(const TValidity& paValidity);

// The built-in rule sets of 2011 to 2013: the command line's rule sets when it is given
// none, as ever, and the first the window reads at start.
inline constexpr std::array<const char*, 4> kRuleSetsOf2011To2013 = {
    "rules_and_prices_2011", "rules_and_prices_2012_1", "rules_and_prices_2012_2", "rules_and_prices_2013"};
// The built-in rule sets of the timetable year 2027, one per price window.
inline constexpr std::array<const char*, 2> kRuleSets2027 = {"rules_and_prices_2027_1", "rules_and_prices_2027_2"};
// Every built-in rule set, in the order the window reads them at start.
inline constexpr std::array<const char*, 6> kBuiltInRuleSets = {kRuleSetsOf2011To2013[0], kRuleSetsOf2011To2013[1],
                                                                kRuleSetsOf2011To2013[2], kRuleSetsOf2011To2013[3],
                                                                kRuleSets2027[0],         kRuleSets2027[1]};

using TConfigList = std::vector<std::unique_ptr<TConfig>>;

// Appends the built-in rule sets in their order. Throws on the first that cannot be read;
// those read before it stay appended.
void AppendBuiltInConfigs(TConfigList& paConfigs, const TFormatSettings& paSettings);
// The built-in rule sets.
TConfigList BuiltInConfigs(const TFormatSettings& paSettings);
// The built-in rule sets of 2011 to 2013.
TConfigList ConfigsOf2011To2013(const TFormatSettings& paSettings);
