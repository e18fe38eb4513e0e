/*
 * Keeps one process-wide list of services, keyed by the type they are registered under. The
 * pointers are stored as void, so the templates in the header can cast back correctly only because
 * put and find use the same `typeid`.
 */
#include "ui/locator.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dg {
namespace {

struct Entry {
    std::type_index type;
    std::shared_ptr<void> service;
};

std::vector<Entry>& entries()
{
    // Never freed: a service must not be destroyed after the application object.
    static auto* const list = new std::vector<Entry>;
    return *list;
}

} // namespace

void Locator::put(std::type_index type, std::shared_ptr<void> service)
{
    std::erase_if(entries(), [&](const Entry& entry) { return entry.type == type; });
    entries().push_back({type, std::move(service)});
}

std::shared_ptr<void> Locator::tryFind(std::type_index type)
{
    const auto entry = std::ranges::find(entries(), type, &Entry::type);
    return entry == entries().end() ? nullptr : entry->service;
}

std::shared_ptr<void> Locator::find(std::type_index type)
{
    if (auto service = tryFind(type))
        return service;
    throw std::logic_error(std::string("no service is registered as ") + type.name());
}

void Locator::clear()
{
    while (!entries().empty()) {
        // `last` outlives the entry and dies at the end of the loop body, so the service's
        // destructor runs after its entry has left the list.
        const auto last = std::move(entries().back().service);
        entries().pop_back();
    }
}

} // namespace dg
