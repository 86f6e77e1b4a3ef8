#pragma once
// Export of a trains grid's texts, as shown, to a CSV file or an .xlsx workbook. Both
// write a temporary file beside the target and put it in place only when complete, so
// a failed export leaves an existing file as it was. Throw EInOutError on failure.
#include "platform/Unit_FormatSettings.h"

#include <QtGlobal>

#include <string>
#include <vector>

using TTextTable = std::vector<std::vector<std::string>>;

// One line per row, every cell followed by ";", in Windows-1250 with CR LF. A cell with
// ";", a double quote or a line break is quoted, its quotes doubled, so that it stays one field.
void SaveAsCSVFile(const TTextTable& paTable, const std::string& paFileName);

// One sheet of the given name; row 1 the first row of the table. Below the header, a cell
// that shows an amount as the grid writes it in the user's settings ("1 234,50") is a
// number with two decimals and grouping, so that a spreadsheet sums it; the rest are texts.
void SaveAsExcelFile(const TTextTable& paTable, const std::string& paSheetName, const std::string& paFileName,
                     const TFormatSettings& paSettings);

// Throws EInOutError: the file cannot be saved, for the reason.
[[noreturn]] void ThrowSaveFailed(const std::string& paFileName, const std::string& paReason);

// The CSV form of one cell.
std::string CsvField(const std::string& paText);

inline const char* const kSaveFailed = QT_TRANSLATE_NOOP("Export", "Uložení do souboru se nepodařilo!");
