#pragma once

#include "core/controllers/paged_list.h"
#include "repository/r_pos/r_pos.h"
#include "ui/form.h"

namespace dg {

/// What the product pages are asked for.
struct ProductPageQuery {
    QString name;
    std::optional<QString> category;

    bool operator==(const ProductPageQuery&) const = default;
};

/// The products that the cashier browses: their pages, the category filter, the search text and its suggestions.
/// It belongs to a `CPosCashier`, which starts it.
class CPosCatalogue final : public PagedList<ProductModel, ProductPageQuery> {
public:
    explicit CPosCatalogue(std::shared_ptr<RPos> rPos);

    /// Loads the categories and the first page.
    void onInit() override;

    Task<> loadCategories();
    void onSelectCategories(std::optional<CategoriesModel> category);
    /// Ends with the search that it starts.
    Task<> onSubmitSearch(QString text);
    Task<> clearSearch() { return onSubmitSearch(QString()); }
    Task<> onSearch(QString text);

    Observable<QString> keyword;
    Observable<std::vector<CategoriesModel>> categories;
    Observable<std::optional<CategoriesModel>> selectedCategory;
    Observable<std::vector<SuggestionModel>> suggestions;
    TextController searchController;
    const std::shared_ptr<RPos> rPos;

private:
    ProductPageQuery query() const override;
    Task<PageResult<ProductModel>> fetchPage(ProductPageQuery query, int page) override;

    Latest suggestions_;
};

} // namespace dg
