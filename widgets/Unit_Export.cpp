#include "widgets/Unit_Export.h"

#include "platform/Unit_CNumericLocale.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_NumberText.h"
#include "platform/Unit_TextFile.h"

#include <xlsxwriter.h>

#include <optional>

namespace {
// The amount the text shows: only a text the number style gives back exactly, so that a
// name of digits or a text with a number in it stays a text.
std::optional<double> AmountOf(const std::string& paText, const TFormatSettings& paSettings)
{
  std::string digits = paText;
  if (!paSettings.ThousandSeparator.empty())
    for (std::size_t at; (at = digits.find(paSettings.ThousandSeparator)) != std::string::npos;)
      digits.erase(at, paSettings.ThousandSeparator.size());
  double value = 0;
  if (!TryStrToFloat(digits, paSettings.DecimalSeparator, value) || FormatNumberStyle(value, paSettings) != paText)
    return std::nullopt;
  return value;
}
}  // namespace

void ThrowSaveFailed(const std::string& paFileName, const std::string& paReason)
{
  throw EInOutError("Soubor " + paFileName + " nelze uložit: " + paReason);
}

std::string CsvField(const std::string& paText)
{
  return paText.find_first_of(";\"\r\n") == std::string::npos ? paText : QuotedField(paText);
}

void SaveAsCSVFile(const TTextTable& paTable, const std::string& paFileName)
{
  TTextWriter writer(paFileName, TWriteMode::ReplaceWhenDone);
  for (const auto& row : paTable) {
    std::string line;
    for (const std::string& cell : row)
      line += CsvField(cell) + ';';
    writer.WriteLine(line);
  }
  writer.Commit();
}

void SaveAsExcelFile(const TTextTable& paTable, const std::string& paSheetName, const std::string& paFileName,
                     const TFormatSettings& paSettings)
{
  // libxlsxwriter writes the workbook's numbers (margins, widths) with printf.
  const TCNumericLocale cNumbers;
  const std::string temporaryName = CreateFileBeside(paFileName);
  lxw_workbook* workbook = workbook_new(temporaryName.c_str());
  if (!workbook) {
    RemoveFile(temporaryName);
    ThrowSaveFailed(paFileName, "sešit nelze založit");
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, paSheetName.c_str());
  // The spreadsheet shows the format in the reader's own separators.
  lxw_format* amount = workbook_add_format(workbook);
  format_set_num_format(amount, "#,##0.00");
  for (std::size_t row = 0; row < paTable.size(); ++row)
    for (std::size_t column = 0; column < paTable[row].size(); ++column) {
      const std::string& text = paTable[row][column];
      const auto sheetRow = static_cast<lxw_row_t>(row);
      const auto sheetColumn = static_cast<lxw_col_t>(column);
      if (const std::optional<double> value = row > 0 ? AmountOf(text, paSettings) : std::nullopt)
        worksheet_write_number(sheet, sheetRow, sheetColumn, *value, amount);
      else if (!text.empty())
        worksheet_write_string(sheet, sheetRow, sheetColumn, text.c_str(), nullptr);
    }
  const lxw_error result = workbook_close(workbook);  // writes the file and frees the workbook
  if (result != LXW_NO_ERROR) {
    RemoveFile(temporaryName);
    ThrowSaveFailed(paFileName, lxw_strerror(result));
  }
  ReplaceFile(paFileName, temporaryName);
}
