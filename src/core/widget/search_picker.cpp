/*
 * Shows a dialog with a search field above a list, and yields the item of the tapped row. A first
 * load runs when the controller starts; later ones follow typing after a short delay, or a retry.
 * Each load reads the query at that moment, and the area below the field is drawn from the status
 * and rows that it leaves.
 */
#include "core/widget/search_picker.h"

#include "core/controllers/screen_controller.h"
#include "core/widget/w_ui.h"

namespace dg::detail {

using namespace ui;

namespace {

class CSearchPicker final : public ScreenController {
public:
    explicit CSearchPicker(PickerLoader loader) : loader_(std::move(loader)) {}

    void onInit() override { spawn(load()); }
    void onClose() override { typing_.stop(); }
    void onType()
    {
        typing_.start(350ms, [this] { spawn(load()); });
    }

    Task<> load()
    {
        // A retry can come while a keystroke's timer is pending. This load already reads the
        // latest query, so the pending one is dropped.
        typing_.stop();
        // The rows are replaced only when the load yields a value; otherwise the former ones stay.
        if (auto rows = co_await track(status, loader_(query.trimmed())))
            results = std::move(*rows);
    }

    TextController query;
    Observable<Status> status;
    Observable<std::vector<PickerRow>> results;

private:
    PickerLoader loader_;
    Timer typing_;
};

QWidget* results(const std::shared_ptr<CSearchPicker>& c)
{
    if (c->results->empty())
        return scrollView({}, WPlaceholder({.message = "Tidak ditemukan."}));
    // A copy shared with the tile builder: a later load may replace `results` with fewer rows
    // while this list still asks for its old indexes.
    const auto rows = std::make_shared<std::vector<PickerRow>>(c->results());
    return list({}, ListState{int(rows->size())}, [rows, dialog = c->route()](int index) {
        const PickerRow& row = (*rows)[std::size_t(index)];
        return tile({.title = row.label,
                     .subtitle = row.subtitle,
                     .onTap = [dialog, item = row.item] { dialog->close(item); },
                     .padding = {12, 8},
                     .radius = 10});
    });
}

} // namespace

Task<std::any> showSearchPicker(const QString& title, PickerLoader load)
{
    return showDialog({.id = "searchPicker", .width = 468}, [&](const RouteRef& dialog) {
        const auto c = putOnce<CSearchPicker>(load);
        auto* search = searchField(
            c->query, {.id = "searchPicker.query", .hint = "Cari", .autofocus = true, .onChanged = [c](const QString&) {
                           c->onType();
                       }});
        // The field stays outside this part, so a change of status or rows does not rebuild it
        // while the user types.
        auto* found = dynamic([c] {
            const Status status = c->status();
            return status.isPending() ? spinner()
                   : status.isError() ? scrollView({}, failurePlaceholder(status.message(), [c] { spawn(c->load()); }))
                                      : results(c);
        });
        return column(
            {.gap = 12, .padding = {24, 22, 24, 12}},
            {text(title, {.size = 18, .weight = 700}),
             expanded(box({.height = 420}, column({.gap = 8}, {search, expanded(found)}))),
             aligned(Qt::AlignRight, textButton({.label = "Batal", .onTap = [dialog] { dialog->close(); }}))});
    });
}

} // namespace dg::detail
