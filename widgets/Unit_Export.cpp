#include "widgets/Unit_Export.h"

#include "platform/Unit_CNumericLocale.h"
#include "platform/Unit_DelimitedText.h"
#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"

#include <xlsxwriter.h>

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

void SaveAsExcelFile(const TTextTable& paTable, const std::string& paSheetName, const std::string& paFileName)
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
  for (std::size_t row = 0; row < paTable.size(); ++row)
    for (std::size_t column = 0; column < paTable[row].size(); ++column)
      if (!paTable[row][column].empty())
        worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                               paTable[row][column].c_str(), nullptr);
  const lxw_error result = workbook_close(workbook);  // writes the file and frees the workbook
  if (result != LXW_NO_ERROR) {
    RemoveFile(temporaryName);
    ThrowSaveFailed(paFileName, lxw_strerror(result));
  }
  ReplaceFile(paFileName, temporaryName);
}
