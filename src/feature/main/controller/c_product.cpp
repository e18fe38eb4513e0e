#include "feature/main/controller/c_product.h"

#include "core/utils/formatter.h"

#include <QTextBoundaryFinder>

namespace dg {

QString StockView::displayName(const StockReportModel& row)
{
    if (!row.fullName.orEmpty().isEmpty())
        return *row.fullName;
    const QString name = row.product ? row.product->name.orEmpty() : QString();
    return name.isEmpty() ? QString("-") : name;
}

bool StockView::isOutOfStock(const StockReportModel& row)
{
    // Zero and negative stock both count as out; each level is tested first because any of them
    // may be missing.
    return row.stock && row.stock->stock && row.stock->stock->toDecimal() <= Decimal(0);
}

QString StockView::stockText(const StockReportModel& row)
{
    const auto figure = row.stock ? row.stock->stock.plain() : std::nullopt;
    const QString amount = figure ? Formatter::qty(*figure) : QString("-");
    const QString unit = row.firstUnit ? row.firstUnit->name.orEmpty() : QString();
    // Trimming drops the space left when there is no unit: "12 " becomes "12". With a unit but no
    // figure the text is "- pcs".
    return (amount + ' ' + unit).trimmed();
}

QString StockView::initial(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return "?";
    // Cuts at the first grapheme and not at the first QChar, which would split an emoji or part a
    // letter from its combining mark. " beras" gives "B".
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = finder.toNextBoundary();
    return trimmed.left(end < 0 ? trimmed.size() : end).toUpper();
}

Task<PageResult<StockReportModel>> CProduct::fetchPage(QString name, int page)
{
    const auto answer = co_await rReport_->getStock(name, page);
    co_return {answer.stocks.orEmpty(), answer.totalRows};
}

} // namespace dg
