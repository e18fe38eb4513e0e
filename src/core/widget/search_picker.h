/*
 * Lets one dialog serve lists of different item types. The template turns typed items into rows
 * that carry the item as `std::any`, the untyped dialog returns the chosen one, and `resultOf`
 * turns it back into an optional `Item`.
 */
#pragma once

#include "ui/route.h"

namespace dg {

// `load` and `label` are called unchecked and must be set; `subtitle` may be left empty.
template <class Item>
struct SearchPickerOptions {
    QString title;
    std::function<Task<std::vector<Item>>(QString query)> load;
    std::function<QString(const Item&)> label;
    std::function<std::optional<QString>(const Item&)> subtitle;
};

namespace detail {

struct PickerRow {
    QString label;
    QString subtitle;
    std::any item;
};

using PickerLoader = std::function<Task<std::vector<PickerRow>>(QString query)>;

Task<std::any> showSearchPicker(const QString& title, PickerLoader load);

// Takes the options by value: the coroutine may be suspended while `load` runs and still needs
// `label` and `subtitle` afterwards.
template <class Item>
Task<std::vector<PickerRow>> loadPickerRows(SearchPickerOptions<Item> options, QString query)
{
    std::vector<PickerRow> rows;
    for (const Item& item : co_await options.load(query))
        rows.push_back({options.label(item), options.subtitle ? options.subtitle(item).value_or("") : "", item});
    co_return rows;
}

} // namespace detail

/// A dialog in which the user searches a list of the service and picks one item.
template <class Item>
Task<std::optional<Item>> showSearchPicker(SearchPickerOptions<Item> options)
{
    const auto load = [options](QString query) { return detail::loadPickerRows(options, std::move(query)); };
    return resultOf<Item>(detail::showSearchPicker(options.title, load));
}

} // namespace dg
