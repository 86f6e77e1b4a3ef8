#include "report/Unit_ReportLayout.h"

#include "platform/Unit_Errors.h"
#include "platform/Unit_TextFile.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>

namespace {
constexpr int kPdfResolution = 300;  // dots per inch of the page's coordinates
constexpr double kPageMarginMm = 15;
constexpr std::size_t kUnsplitRows = 8;

const QColor kRuleColour(160, 160, 160), kHeaderFill(230, 230, 230);

QFont ReportFont(double paPoints, bool paIsBold = false, bool paIsItalic = false)
{
  QFont font;
  font.setPointSizeF(paPoints);
  font.setBold(paIsBold);
  font.setItalic(paIsItalic);
  return font;
}

// A text laid out once in the width of its box, in lines as QPainter::drawText lays them
// (each on a whole pixel, a leading below the last) and drawn from them: shaping the text
// is the dearest part of a page, and the height of a block must be known before it is drawn.
class TLaidText
{
public:
  // paFont as the painter holds it, made for its device; paFlags those of drawText, with a
  // wrapping (Qt::TextWordWrap or Qt::TextWrapAnywhere).
  TLaidText(const QString& paText, const QFont& paFont, int paWidth, int paFlags, Qt::LayoutDirection paDirection)
      : aLayout(std::make_unique<QTextLayout>(LineText(paText), paFont)), aFlags(paFlags)
  {
    if (paText.isEmpty())
      return;
    QTextOption option;
    option.setTextDirection(paDirection);
    option.setAlignment(Qt::AlignLeft);  // each line is aligned where it is drawn
    if (paFlags & Qt::TextWrapAnywhere)
      option.setWrapMode(QTextOption::WrapAnywhere);
    aLayout->setTextOption(option);
    aLayout->setCacheEnabled(true);  // the glyphs shaped for the lines are drawn
    const double leading = QFontMetricsF(paFont).leading();
    aHeight = -leading;
    aLayout->beginLayout();
    for (QTextLine line = aLayout->createLine(); line.isValid(); line = aLayout->createLine()) {
      line.setLineWidth(std::max(0, paWidth));
      aHeight = std::ceil(aHeight + leading);
      line.setPosition(QPointF(0, aHeight));
      aHeight += line.ascent() + line.descent();
      aWidth = std::max(aWidth, line.naturalTextWidth());
    }
    aLayout->endLayout();
  }

  // In whole pixels, none for no text.
  int Height() const { return static_cast<int>(std::ceil(aHeight)); }

  // paBox has the width the text was laid out in; what goes past it is cut.
  void Draw(QPainter& paPainter, const QRect& paBox) const
  {
    if (aLayout->lineCount() == 0)
      return;
    const QRectF box(paBox);
    const bool isRight = aFlags & Qt::AlignRight;
    const bool isCut = !box.contains(QRectF(box.x() + (isRight ? box.width() - aWidth : 0), box.y(), aWidth, aHeight));
    if (isCut) {
      paPainter.save();
      paPainter.setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < aLayout->lineCount(); ++i) {
      const QTextLine line = aLayout->lineAt(i);
      line.draw(&paPainter, QPointF(box.x() + (isRight ? box.width() - line.horizontalAdvance() : 0), box.y()));
    }
    if (isCut)
      paPainter.restore();
  }

private:
  // Line breaks break lines; other blanks are spaces.
  static QString LineText(QString paText)
  {
    for (QChar& character : paText)
      if (character == u'\n')
        character = QChar::LineSeparator;
      else if (character == u'\r' || character == u'\t')
        character = u' ';
    return paText;
  }

  std::unique_ptr<QTextLayout> aLayout;  // moved with its text laid out
  int aFlags;
  double aWidth = 0, aHeight = 0;
};

// A table's columns: their shares of the width, and which hold numbers (aligned right).
struct TColumns
{
  std::vector<double> Shares;
  std::vector<bool> IsNumber;
};

// The flow of blocks down the pages: each block goes where the last one ended, or on a new
// page when the rest of the page has no room for it.
class TPageFlow
{
public:
  TPageFlow(QPagedPaintDevice& paDevice, QPainter& paPainter, QString paFooter)
      : aDevice(paDevice), aPainter(paPainter), aFooter(std::move(paFooter))
  {
  }

  int Mm(double paMillimetres) const { return static_cast<int>(paMillimetres * aDevice.logicalDpiY() / 25.4); }
  int Width() const { return aDevice.width(); }

  // The report's font, made for the device once and kept.
  const QFont& Font(double paPoints, bool paIsBold = false, bool paIsItalic = false)
  {
    auto [font, isNew] = aFonts.try_emplace({paPoints, paIsBold, paIsItalic});
    if (isNew) {
      aPainter.setFont(ReportFont(paPoints, paIsBold, paIsItalic));
      font->second = aPainter.font();
    }
    return font->second;
  }

  // The next block starts on a page of its own, which names paTitle at the top.
  void StartPart(const QString& paTitle)
  {
    aTitle = paTitle;
    if (aPage > 0)
      aDevice.newPage();
    StartPage();
  }

  void Title(const QString& paText) { Paragraph(paText, Font(16, true), Mm(2)); }

  // A heading stays with the start of what it heads: it is drawn with the next block.
  void Heading(const QString& paText) { aHeading = Laid(paText, Font(12, true), Width()); }

  void Paragraph(const QString& paText, const QFont& paFont, int paSpaceAfter = 0, int paIndent = 0)
  {
    const TLaidText text = Laid(paText, paFont, Width() - paIndent);
    NeedRoom(text.Height());
    text.Draw(aPainter, QRect(paIndent, aY, Width() - paIndent, text.Height()));
    aY += text.Height() + paSpaceAfter;
  }

  void Pairs(const std::vector<std::pair<QString, QString>>& paPairs)
  {
    const QFont &label = Font(10, true), &value = Font(10);
    const int labelWidth = Mm(38);
    for (const auto& [name, text] : paPairs) {
      const TLaidText laidName = Laid(name, label, labelWidth), laidText = Laid(text, value, Width() - labelWidth);
      const int height = std::max(laidName.Height(), laidText.Height());
      NeedRoom(height);
      laidName.Draw(aPainter, QRect(0, aY, labelWidth, height));
      laidText.Draw(aPainter, QRect(labelWidth, aY, Width() - labelWidth, height));
      aY += height + Mm(0.8);
    }
  }

  // Rows that do not fit on the page go on to the next, under the header again. With
  // paIsLastRowSum the last row is set apart as the sum of those above it.
  void Table(const TReportTable& paTable, const TColumns& paColumns, double paPoints, bool paIsLastRowSum = false)
  {
    const QFont &font = Font(paPoints), &bold = Font(paPoints, true);
    const TLaidColumns columns{ColumnEdges(paTable, paColumns, bold), paColumns.IsNumber};
    const auto isSum = [&](std::size_t paRow) { return paIsLastRowSum && paRow + 1 == paTable.Rows.size(); };
    const auto laidRow = [&](std::size_t paRow) {
      return LaidRow(paTable.Rows[paRow], columns, isSum(paRow) ? bold : font);
    };
    const TLaidRow header = LaidRow(paTable.Header, columns, bold);
    // A small table is not split: its rows are laid out together for its height.
    std::vector<TLaidRow> unsplit;
    if (paTable.Rows.size() <= kUnsplitRows) {
      int height = header.Height;
      for (std::size_t i = 0; i < paTable.Rows.size(); ++i)
        height += unsplit.emplace_back(laidRow(i)).Height;
      NeedRoom(height);
    }
    Row(header, columns, true, true);
    for (std::size_t i = 0; i < paTable.Rows.size(); ++i) {
      const TLaidRow row = i < unsplit.size() ? std::move(unsplit[i]) : laidRow(i);
      if (Row(row, columns, false, isSum(i))) {
        // On a new page: the header first.
        Row(header, columns, true, true);
        Row(row, columns, false, isSum(i));
      }
    }
    aY += Mm(2);
  }

  // The map at the width of the page, in its picture's proportions, within a frame.
  void Map(const TReportMap& paMap)
  {
    const int width = Width();
    const int height = kReportMapSize.height() * width / kReportMapSize.width();
    NeedRoom(height);
    const QRect place(0, aY, width, height);
    aPainter.save();
    aPainter.setClipRect(place);
    aPainter.translate(place.topLeft());
    aPainter.scale(static_cast<double>(width) / kReportMapSize.width(),
                   static_cast<double>(height) / kReportMapSize.height());
    paMap(aPainter);
    aPainter.restore();
    aPainter.setPen(QPen(kRuleColour, 0));
    aPainter.drawRect(place);
    aPainter.setPen(Qt::black);
    aY += height + Mm(2);
  }

private:
  TLaidText Laid(const QString& paText, const QFont& paFont, int paWidth, int paFlags = Qt::TextWordWrap) const
  {
    return TLaidText(paText, paFont, paWidth, paFlags, aPainter.layoutDirection());
  }

  int ContentBottom() const { return aDevice.height() - Mm(8); }

  // Whether a new page was begun for the room (and for a heading waiting for it).
  bool NeedRoom(int paHeight)
  {
    const int headingSpace = Mm(4), headingGap = Mm(1.5);
    const int headingHeight = aHeading ? headingSpace + aHeading->Height() + headingGap : 0;
    const bool isNewPage = aY + headingHeight + paHeight > ContentBottom() && aY != aContentTop;
    if (isNewPage) {
      aDevice.newPage();
      StartPage();
    }
    if (aHeading) {
      aHeading->Draw(aPainter, QRect(0, aY + headingSpace, Width(), aHeading->Height()));
      aY += headingHeight;
      aHeading.reset();
    }
    return isNewPage;
  }

  void StartPage()
  {
    ++aPage;
    const QFont& font = Font(8);
    aPainter.setFont(font);
    aPainter.setPen(Qt::black);
    const int line = Laid("Ag", font, Width()).Height();
    aPainter.drawText(QRect(0, 0, Width() * 2 / 3, line), Qt::AlignLeft | Qt::TextSingleLine,
                      aPainter.fontMetrics().elidedText(aTitle, Qt::ElideRight, Width() * 2 / 3));
    aPainter.drawText(QRect(0, 0, Width(), line), Qt::AlignRight, aFooter);
    aPainter.setPen(QPen(kRuleColour, 0));
    aPainter.drawLine(0, line + Mm(1), Width(), line + Mm(1));
    aPainter.setPen(Qt::black);
    aPainter.drawText(QRect(0, aDevice.height() - line, Width(), line), Qt::AlignHCenter,
                      TReportLayout::tr("Strana %1").arg(aPage));
    aContentTop = aY = line + Mm(4);
  }

  // The columns laid out for a table: their left edges and the right edge of the last.
  struct TLaidColumns
  {
    std::vector<int> Lefts;
    std::vector<bool> IsNumber;
    bool IsNumberAt(int paColumn) const
    {
      return paColumn < static_cast<int>(IsNumber.size()) && IsNumber[static_cast<std::size_t>(paColumn)];
    }
  };

  // The columns share the width by their shares, but a number column is as wide as its
  // widest number (measured in paBold, the widest of the table's fonts): a number cannot
  // be broken at its blanks, and a cell cuts what it cannot hold. The text columns share
  // the rest and wrap. Numbers too wide for the page together wrap as well.
  std::vector<int> ColumnEdges(const TReportTable& paTable, const TColumns& paColumns, const QFont& paBold) const
  {
    const std::size_t count = paColumns.Shares.size();
    std::vector<int> needed(count, 0);
    const QFontMetrics metrics(paBold);
    for (const QStringList& row : paTable.Rows)
      for (std::size_t i = 0; i < count && i < static_cast<std::size_t>(row.size()); ++i)
        if (i < paColumns.IsNumber.size() && paColumns.IsNumber[i] && IsNumberText(row[static_cast<int>(i)]))
          needed[i] = std::max(needed[i], metrics.horizontalAdvance(row[static_cast<int>(i)]) + 2 * CellPadding() + 1);
    // Columns given their numbers' width leave the rest to the others, which may in turn
    // fall short of their numbers: until none does.
    std::vector<bool> isFixed(count, false);
    std::vector<int> widths(count, 0);
    for (bool isChanged = true; isChanged;) {
      isChanged = false;
      int rest = Width();
      double shares = 0;
      for (std::size_t i = 0; i < count; ++i)
        isFixed[i] ? rest -= needed[i] : shares += paColumns.Shares[i];
      for (std::size_t i = 0; i < count; ++i) {
        widths[i] = isFixed[i] ? needed[i] : static_cast<int>(std::max(0, rest) * paColumns.Shares[i] / shares);
        if (!isFixed[i] && widths[i] < needed[i] && rest > 0)
          isFixed[i] = isChanged = true;
      }
    }
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    std::vector<int> lefts{0};
    for (std::size_t i = 0; i < count; ++i)
      // Wider than the page: every column in its share of the page.
      lefts.push_back(lefts.back() + (total > Width()
                                          ? static_cast<int>(static_cast<long long>(Width()) * widths[i] / total)
                                          : widths[i]));
    return lefts;
  }

  // A number has no letters (a reason it cannot be computed has).
  static bool IsNumberText(const QString& paText)
  {
    return std::none_of(paText.begin(), paText.end(), [](QChar paChar) { return paChar.isLetter(); });
  }

  static int CellFlags(const TLaidColumns& paColumns, int paColumn, const QString& paText)
  {
    const int alignment = paColumns.IsNumberAt(paColumn) ? Qt::AlignRight : Qt::AlignLeft;
    // A number too wide for its cell goes on on the next line rather than being cut.
    return alignment | (IsNumberText(paText) ? Qt::TextWrapAnywhere : Qt::TextWordWrap);
  }

  int CellPadding() const { return Mm(0.8); }

  // A row's cells laid out in their columns, and its height.
  struct TLaidRow
  {
    std::vector<TLaidText> Cells;
    int Height = 0;
  };

  TLaidRow LaidRow(const QStringList& paCells, const TLaidColumns& paColumns, const QFont& paFont) const
  {
    const std::vector<int>& lefts = paColumns.Lefts;
    TLaidRow row;
    for (int i = 0; i < paCells.size() && i + 1 < static_cast<int>(lefts.size()); ++i)
      row.Height =
          std::max(row.Height, row.Cells
                                   .emplace_back(Laid(paCells[i], paFont, lefts[i + 1] - lefts[i] - 2 * CellPadding(),
                                                      CellFlags(paColumns, i, paCells[i])))
                                   .Height());
    row.Height += 2 * CellPadding();
    return row;
  }

  // Returns whether the row began a new page.
  bool Row(const TLaidRow& paRow, const TLaidColumns& paColumns, bool paIsHeader, bool paIsFilled)
  {
    const std::vector<int>& lefts = paColumns.Lefts;
    const int padding = CellPadding();
    const bool isNewPage = NeedRoom(paRow.Height);
    if (isNewPage && !paIsHeader)
      return true;  // the caller puts the header first, then this row again
    if (paIsFilled)
      aPainter.fillRect(QRect(0, aY, Width(), paRow.Height), paIsHeader ? kHeaderFill : kHeaderFill.lighter(108));
    for (std::size_t i = 0; i < paRow.Cells.size(); ++i)
      paRow.Cells[i].Draw(aPainter,
                          QRect(lefts[i] + padding, aY + padding, lefts[i + 1] - lefts[i] - 2 * padding, paRow.Height));
    aPainter.setPen(QPen(kRuleColour, 0));
    aPainter.drawLine(0, aY + paRow.Height, Width(), aY + paRow.Height);
    aPainter.setPen(Qt::black);
    aY += paRow.Height;
    return false;
  }

  QPagedPaintDevice& aDevice;
  QPainter& aPainter;
  QString aFooter;
  QString aTitle;
  std::optional<TLaidText> aHeading;
  std::map<std::tuple<double, bool, bool>, QFont> aFonts;
  int aPage = 0;
  int aY = 0;
  int aContentTop = 0;
};

void PaintHeader(TPageFlow& paFlow, const TChargeReport& paReport)
{
  const QFont& font = paFlow.Font(9);
  paFlow.Paragraph(TReportLayout::tr("Vytvořeno %1 programem ROVEK %2").arg(paReport.Date, paReport.Version), font);
  paFlow.Paragraph(TReportLayout::tr("Sady nastavení: %1").arg(paReport.ConfigNames.join(", ")), font, paFlow.Mm(2));
}

void PaintSummary(TPageFlow& paFlow, const TChargeReport& paReport)
{
  const QString title = TReportLayout::tr("Přehled vlaků");
  paFlow.StartPart(title);
  paFlow.Title(title);
  PaintHeader(paFlow, paReport);
  TColumns columns{{3, 2, 1.7, 4, 1.7}, {false, false, true, false, true}};
  for (int i = 0; i < paReport.ConfigNames.size(); ++i) {
    columns.Shares.push_back(2);
    columns.IsNumber.push_back(true);
  }
  paFlow.Table(*paReport.Summary, columns, 7, true);
  if (!paReport.SummaryNote.isEmpty())
    paFlow.Paragraph(paReport.SummaryNote, paFlow.Font(8, false, true));
}

void PaintYear(TPageFlow& paFlow, const TChargeReport& paReport)
{
  const QString title = TReportLayout::tr("Jízdní řád za rok");
  paFlow.StartPart(title);
  paFlow.Title(title);
  TColumns columns{{3, 2, 1}, {false, false, true}};
  while (columns.Shares.size() < static_cast<std::size_t>(paReport.Year->Header.size())) {
    columns.Shares.push_back(2);
    columns.IsNumber.push_back(true);
  }
  paFlow.Table(*paReport.Year, columns, 7, true);
}

void PaintTrain(TPageFlow& paFlow, const TChargeReport& paReport, const TTrainReport& paTrain)
{
  paFlow.StartPart(paTrain.Name);
  paFlow.Title(paTrain.Name);
  PaintHeader(paFlow, paReport);

  paFlow.Heading(TReportLayout::tr("Vlak"));
  paFlow.Pairs(paTrain.Parameters);
  paFlow.Heading(TReportLayout::tr("Trasa"));
  paFlow.Pairs(paTrain.Route);
  if (paTrain.Map)
    paFlow.Map(paTrain.Map);
  paFlow.Heading(TReportLayout::tr("Vzdálenosti v km"));
  paFlow.Table(paTrain.Figures, {{2, 1.5, 1.5, 1.5}, {false, true, true, true}}, 9);

  paFlow.Heading(TReportLayout::tr("Ceny"));
  TReportTable charges;
  charges.Header = QStringList{TReportLayout::tr("Sada nastavení"), TReportLayout::tr("Cena bez daně"),
                               TReportLayout::tr("Cena s daní")};
  for (const TReportCharge& charge : paTrain.Charges) {
    charges.Rows.push_back({charge.ConfigName, charge.Charge, charge.ChargeWithTax});
    // Each part under its charge, as the manager bills them apart.
    for (const TReportChargePart& part : charge.Parts)
      charges.Rows.push_back({"    " + part.Name, part.Charge, part.ChargeWithTax});
  }
  paFlow.Table(charges, {{3, 1.5, 1.5}, {false, true, true}}, 9);

  const QFont &formula = paFlow.Font(9), &tree = paFlow.Font(8);
  for (const TReportCharge& charge : paTrain.Charges) {
    paFlow.Heading(TReportLayout::tr("Výpočet ceny pro %1").arg(charge.ConfigName));
    for (const QString& line : charge.About)
      paFlow.Paragraph(line, formula, paFlow.Mm(1));
    if (!charge.Reason.isEmpty())
      paFlow.Paragraph(charge.Reason, formula, paFlow.Mm(1));
    paFlow.Paragraph(TReportLayout::tr("Vzorec: %1").arg(charge.Formula), formula, paFlow.Mm(1));
    for (const TReportFormulaLine& line : charge.Tree)
      paFlow.Paragraph(line.Text, tree, 0, paFlow.Mm(5) * line.Depth);
  }

  if (!paTrain.BreakdownTitle.isEmpty()) {
    paFlow.Heading(paTrain.BreakdownTitle);
    paFlow.Paragraph(paTrain.BreakdownNote, paFlow.Font(8, false, true), paFlow.Mm(1.5));
    paFlow.Table(paTrain.Breakdown, {{3, 3, 1.4, 1.4, 1.9, 1.6}, {false, false, true, false, false, true}}, 8, true);
  }
}
}

bool TReportLayout::Paint(const TChargeReport& paReport, QPagedPaintDevice& paDevice,
                          const TNextTrainReport& paNextTrain, const std::function<bool(int)>& paProgress)
{
  paDevice.setPageSize(QPageSize(QPageSize::A4));
  paDevice.setPageOrientation(QPageLayout::Portrait);
  paDevice.setPageMargins(QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                          QPageLayout::Millimeter);
  QPainter painter;
  if (!painter.begin(&paDevice))
    throw EInOutError(tr("Sestavu nelze vytvořit.").toStdString());
  TPageFlow flow(paDevice, painter, tr("ROVEK %1").arg(paReport.Version));
  if (paReport.Summary)
    PaintSummary(flow, paReport);
  if (paReport.Year)
    PaintYear(flow, paReport);
  int painted = 0;
  const auto paintOne = [&](const TTrainReport& paTrain) {
    PaintTrain(flow, paReport, paTrain);
    return !paProgress || paProgress(++painted);
  };
  bool isWhole = std::all_of(paReport.Trains.begin(), paReport.Trains.end(), paintOne);
  // Each report is let go before the next is made.
  while (isWhole && paNextTrain) {
    const std::optional<TTrainReport> train = paNextTrain();
    if (!train)
      break;
    isWhole = paintOne(*train);
  }
  painter.end();
  return isWhole;
}

bool SaveChargeReportAsPdf(const TChargeReport& paReport, const std::string& paFileName,
                           const TNextTrainReport& paNextTrain, const std::function<bool(int)>& paProgress)
{
  // The pages go into the file as they are laid, so that a long report is never whole in
  // memory. The PDF writer does not tell a failed write: the file does.
  const std::string temporaryName = CreateFileBeside(paFileName);
  bool isWhole = false;
  try {
    QFile file(QString::fromStdString(temporaryName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw EInOutError(TReportLayout::tr("Sestavu nelze vytvořit.").toStdString());
    {
      QPdfWriter writer(&file);
      writer.setResolution(kPdfResolution);
      writer.setCreator(QStringLiteral("ROVEK " ROVEK_VERSION));
      writer.setTitle(paReport.TrainName.isEmpty() ? TReportLayout::tr("Přehled vlaků") : paReport.TrainName);
      isWhole = TReportLayout::Paint(paReport, writer, paNextTrain, paProgress);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
      throw EInOutError(TReportLayout::tr("Sestavu nelze vytvořit.").toStdString());
  } catch (...) {
    RemoveFile(temporaryName);
    throw;
  }
  if (!isWhole) {
    RemoveFile(temporaryName);
    return false;
  }
  ReplaceFile(paFileName, temporaryName);
  return true;
}
