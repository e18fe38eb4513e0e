/*
 * Checks a paged list first by itself and then under its view, with requests that stay open until
 * a test answers them. Each fetch is recorded in order, so a test names a request by its index and
 * can answer late, out of order or with a failure. The list takes an answer at once, while the
 * view needs settle() before its widgets are read.
 */
#include "ui/window_test.h"

#include <deque>

namespace dg::test {
namespace {

/// Its requests are answered by hand.
struct CRows final : PagedList<QString, QString> {
    struct Asked {
        QString query;
        int page;
        Completer<PageResult<QString>> answer;
    };

    QString query() const override { return search; }

    Task<PageResult<QString>> fetchPage(QString query, int page) override
    {
        return asked.emplace_back(query, page).answer.task();
    }

    void answer(std::size_t request, int rows, std::optional<Number> total)
    {
        PageResult<QString> result{.total = total};
        // Rows read as query, page and index, such as "a 1.0" for the first row of page 1, so a
        // text tells which request brought it.
        for (int i = 0; i < rows; ++i)
            result.items.push_back(QString("%1 %2.%3").arg(asked.at(request).query).arg(asked[request].page).arg(i));
        asked[request].answer.complete(result);
    }

    void fail(std::size_t request) { asked.at(request).answer.fail(std::make_exception_ptr(TimeoutFailure())); }

    QString search = "a";
    // A deque keeps its elements in place when it grows at the end, so a completer stays valid if
    // its answer leads to another request.
    std::deque<Asked> asked;
};

} // namespace

class PagedListTest : public WindowTest {
protected:
    ~PagedListTest() override
    {
        // The view goes first, so that none is on show when the open requests are dropped.
        close();
        c->asked.clear();
    }

    std::shared_ptr<CRows> c = std::make_shared<CRows>();
};

TEST_F(PagedListTest, TheListEndsWithAShortPageOrAtTheTotal)
{
    // Ten rows are a full page. Nine end the list although the total says 25, a full page without
    // a total leaves it open, and a total below the rows already there ends it too.
    const std::vector<std::tuple<int, std::optional<Number>, bool>> cases{
        {10, 25, true}, {10, std::nullopt, true}, {10, 10, false}, {10, 4, false}, {9, 25, false}};
    for (const auto& [rows, total, hasMore] : cases) {
        spawn(c->refreshList());
        c->answer(c->asked.size() - 1, rows, total);
        EXPECT_EQ(c->hasMore(), hasMore) << rows;
    }
}

TEST_F(PagedListTest, RowsOfTwoQueriesNeverMeet)
{
    spawn(c->refreshList());
    c->answer(0, 10, 30);
    c->search = "b";
    spawn(c->loadMore());
    // The rows on hand belong to "a", so loading more goes on with that query until a refresh
    // takes up the new one.
    EXPECT_EQ(c->asked.back().query, "a");

    spawn(c->refreshList());
    c->answer(2, 3, 3);
    // The answer for "a" arrives after the refresh for "b" and is dropped; otherwise there would
    // be 13 rows.
    c->answer(1, 10, 30);
    EXPECT_EQ(c->rowCount(), 3);
    EXPECT_EQ(c->totalRows(), 3);
    EXPECT_FALSE(c->loadingMore());
}

TEST_F(PagedListTest, AFailureKeepsTheRowsOnlyForTheSameQuery)
{
    spawn(c->refreshList());
    c->answer(0, 10, 30);
    spawn(c->refreshList());
    c->fail(1);
    EXPECT_EQ(c->rowCount(), 10);

    c->search = "b";
    spawn(c->refreshList());
    c->fail(2);
    spawn(c->loadMore());
    EXPECT_EQ(c->rowCount(), 0);
    EXPECT_EQ(c->totalRows(), 0);
    // With no rows left, loading more asks for nothing, and the count stays at the three
    // refreshes.
    EXPECT_EQ(c->asked.size(), 3u);
}

TEST_F(PagedListTest, TheViewWalksItsStatesAndFillsTheWindow)
{
    show([this] { return WPagedList(c, {.emptyText = "Kosong."}, [](const QString& row) { return text(row); }); });
    spawn(c->refreshList());
    EXPECT_TRUE(shows("spinner"));
    c->fail(0);
    settle();
    click("Coba lagi");
    c->answer(1, 0, 0);
    settle();
    drag("Kosong.", {0, 150});

    // Ten rows do not fill the window, so the view asks for the next page by itself; that is
    // request 3, which fails below.
    c->answer(2, 10, 100);
    settle();
    c->fail(3);
    settle();
    EXPECT_EQ(c->asked.size(), 4u) << "a failed page is not asked for again and again";
    drag("a 1.0", {0, 150});
    c->answer(4, 10, 100);
    settle();
    // A QPointer turns null when its widget is destroyed, so it shows that appending page 2 keeps
    // the rows of page 1.
    const QPointer firstRow = control("a 1.0");
    c->answer(5, 10, 100);
    settle();
    EXPECT_TRUE(firstRow && shows("a 2.0"));
}

} // namespace dg::test
