#pragma once

#include "base/number.h"
#include "core/controllers/screen_controller.h"

namespace dg {

template <class Row>
struct PageResult {
    std::vector<Row> items;
    /// The count of all rows of the query, where the service gives one.
    std::optional<Number> total;
    /// Takes over what else the answer holds, such as a summary. It runs only if these rows are applied.
    std::function<void()> apply;
};

/// The side of a paged list that does not depend on its rows.
class PagedListState : public ScreenController {
public:
    /// Loads page 1 for the current query. A failure ends up in `status`.
    virtual Task<> refreshList() = 0;
    /// Appends the next page where there is one. A `Failure` changes nothing.
    virtual Task<> loadMore() = 0;
    virtual int rowCount() const = 0;
    /// Changes whenever rows were replaced rather than appended.
    int revision() const { return revision_; }
    /// For a page above whose save may end after the user has left it: reloads page 1 then, unless this list's own
    /// page has closed in the meantime.
    std::function<void()> reloadWhenSaved()
    {
        return [list = std::weak_ptr(share(this))] {
            if (const auto open = list.lock(); open && open->route()->isOpen())
                spawn(open->refreshList());
        };
    }

    Observable<Status> status;
    Observable<bool> loadingMore;
    Observable<bool> hasMore{true};
    /// The total that came with the rows shown; 0 where none did.
    Observable<qint64> totalRows;
    /// Counts the different queries whose rows were shown.
    Observable<int> queryCount;
    const int pageSize;

protected:
    explicit PagedListState(int pageSize) : pageSize(pageSize) {}

    int revision_ = 0;
};

template <class Row>
class PagedRows : public PagedListState {
public:
    using RowType = Row;

    int rowCount() const override { return int(items().size()); }

    Observable<std::vector<Row>> items;

protected:
    using PagedListState::PagedListState;
};

/// A list that the service hands out page by page. `Query` is all that selects its rows: the search text, a filter,
/// dates. It is fixed when page 1 is asked, so rows of two queries never stand together or under the wrong heading.
template <class Row, class Query = std::monostate>
class PagedList : public PagedRows<Row> {
public:
    Task<> refreshList() override
    {
        const auto ticket = generation_.begin();
        const Query asked = query();
        this->status = Status::loading();
        try {
            auto result = co_await fetchPage(asked, 1);
            if (!ticket.isCurrent())
                co_return;
            if (std::exchange(shown_, asked) != asked)
                this->queryCount = this->queryCount() + 1;
            page_ = 1;
            take(std::move(result), false);
            this->status = Status::success();
        } catch (...) {
            if (!ticket.isCurrent())
                co_return;
            if (shown_ != asked) {
                shown_.reset();
                this->items = std::vector<Row>();
                this->totalRows = 0;
                onRowsDropped();
            }
            this->status = Status::error(messageOf());
        }
    }

    Task<> loadMore() override
    {
        if (!shown_ || !this->hasMore() || this->loadingMore() || this->status->isLoading())
            co_return;
        const auto ticket = generation_.now();
        this->loadingMore = true;
        auto result = co_await attempt(fetchPage(*shown_, page_));
        if (result && ticket.isCurrent())
            take(std::move(*result), true);
        this->loadingMore = false;
        result.template rethrowUnless<Failure>();
    }

    /// The query of the rows shown.
    const std::optional<Query>& shownQuery() const { return shown_; }

protected:
    explicit PagedList(int pageSize = 10) : PagedRows<Row>(pageSize) {}

    /// What the user has asked for by now.
    virtual Query query() const { return {}; }
    virtual Task<PageResult<Row>> fetchPage(Query query, int page) = 0;
    /// The place to drop what `PageResult::apply` took over.
    virtual void onRowsDropped() {}

private:
    void take(PageResult<Row> result, bool append)
    {
        const bool isFull = int(result.items.size()) >= this->pageSize;
        const int revision = this->revision_;
        this->items.update([&](std::vector<Row>& rows) {
            if (!append)
                rows.clear();
            std::ranges::move(result.items, std::back_inserter(rows));
        });
        if (append)
            this->revision_ = revision;
        ++page_;
        this->hasMore = isFull && (!result.total || this->rowCount() < *result.total);
        this->totalRows = result.total.value_or(0).toInt64();
        if (result.apply)
            result.apply();
    }

    int page_ = 1;
    Latest generation_;
    std::optional<Query> shown_;
    Subscription onItems_ = this->items.listen([this] { ++this->revision_; });
};

} // namespace dg
