/*
 * Feeds the cashier's product browser: pages of products narrowed by a search text and a category,
 * and suggestions while typing. Choosing a category or submitting a text stores the filter first
 * and then refreshes the list, which asks `query` for the filter and `fetchPage` for the rows.
 * Suggestions run apart from the pages and are guarded by tickets, so a slow answer cannot replace
 * a newer one.
 */
#include "feature/pos_cashier/controller/c_pos_catalogue.h"

namespace dg {

CPosCatalogue::CPosCatalogue(std::shared_ptr<RPos> rPos) : PagedList(20), rPos(std::move(rPos)) {}

void CPosCatalogue::onInit()
{
    spawn(loadCategories());
    spawn(refreshList());
}

ProductPageQuery CPosCatalogue::query() const
{
    const Untracked untracked;
    const auto& category = selectedCategory();
    return {searchController.trimmed(), category ? category->id.plain() : std::nullopt};
}

Task<PageResult<ProductModel>> CPosCatalogue::fetchPage(ProductPageQuery asked, int page)
{
    // The limit must equal the page size given to `PagedList` in the constructor, 20.
    const auto answer =
        co_await rPos->getProducts({.name = asked.name, .category = asked.category, .limit = 20, .page = page});
    co_return {answer.products.orEmpty(), answer.totalRows};
}

Task<> CPosCatalogue::loadCategories()
{
    try {
        categories = (co_await rPos->getCategories({})).categories.orEmpty();
    } catch (const Failure&) {
        categories = std::vector<CategoriesModel>();
    }
}

void CPosCatalogue::onSelectCategories(std::optional<CategoriesModel> category)
{
    selectedCategory = std::move(category);
    spawn(refreshList());
}

Task<> CPosCatalogue::onSubmitSearch(QString text)
{
    searchController = text.trimmed();
    keyword = text.trimmed();
    // An answer to what was typed before comes too late to be shown.
    suggestions_.supersede();
    suggestions = std::vector<SuggestionModel>();
    return refreshList();
}

Task<> CPosCatalogue::onSearch(QString text)
{
    // Taken before the check for an empty text, so that emptying the field also makes a request
    // under way stale.
    const auto ticket = suggestions_.begin();
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        suggestions = std::vector<SuggestionModel>();
        co_return;
    }
    // The typed text is offered at once as the first row, and stays first when the answer arrives.
    SuggestionModel own;
    own.id = QString("");
    own.name = typed;
    suggestions = std::vector{own};
    auto answer = co_await attempt(rPos->getSuggestion(typed));
    if (!ticket.isCurrent())
        co_return;
    if (!answer) {
        answer.rethrowUnless<Failure>();
        co_return;
    }
    std::vector rows{own};
    for (const SuggestionModel& row : answer->query.orEmpty())
        rows.push_back(row);
    suggestions = std::move(rows);
}

} // namespace dg
