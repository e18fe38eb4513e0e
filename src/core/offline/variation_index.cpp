/*
 * Keeps one store's variations in memory and answers lookups and name searches from there. The
 * constructor merges old and new rows, drops deleted ones and sorts the rest by name. `pack` then
 * moves their text into one block, and `buildKeys` derives the maps and folded names from the
 * packed rows, so it has to run second. Rows, maps and search keys all meet in a row's position.
 * After construction only the cache behind `parsedById` changes, under its lock.
 */
#include "core/offline/variation_index.h"

namespace dg {
namespace {

/// LIKE ignores the case of ASCII letters only.
std::string folded(std::string text)
{
    // Bytes of multi-byte UTF-8 characters lie outside A to Z and pass unchanged. The length stays
    // the same too, which lets `buildKeys` use the size of the unfolded name.
    for (char& c : text)
        c = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    return text;
}

std::string_view afterFirstCharacter(std::string_view utf8)
{
    // Drops the lead byte, then the continuation bytes (binary 10xxxxxx), so "é" goes as two
    // bytes. The text must not be empty, since the first byte is removed unchecked.
    do
        utf8.remove_prefix(1);
    while (!utf8.empty() && (utf8.front() & 0xC0) == 0x80);
    return utf8;
}

bool startsLike(std::string_view name, std::string_view pattern)
{
    // Literals are compared byte by byte, while "_" skips a whole character: "_b" fits "éb"
    // because "_" takes both bytes of "é".
    for (const char c : pattern) {
        if (name.empty() || (c != '_' && c != name.front()))
            return false;
        name = c == '_' ? afterFirstCharacter(name) : name.substr(1);
    }
    return true;
}

/// "_" stands for any one character.
bool containsLike(std::string_view name, std::string_view pattern)
{
    // Each pattern byte uses up at least one byte of the name, so a remainder shorter than the
    // pattern cannot match.
    for (; name.size() >= pattern.size(); name = afterFirstCharacter(name)) {
        if (startsLike(name, pattern))
            return true;
    }
    return false;
}

/// What a name must hold wherever it is like `pattern`: its longest run without a "_". Looking for it first passes
/// over most names many times faster than trying the pattern at each of their characters.
std::string_view longestLiteral(std::string_view pattern)
{
    std::string_view longest;
    // For "ab_cde" the runs are 0 to 2 and 3 to 6, so "cde" wins; start then becomes 7 and the
    // loop ends. A pattern of only "_" gives an empty run, which is found in every name.
    for (std::size_t start = 0; start <= pattern.size();) {
        const std::size_t end = std::min(pattern.find('_', start), pattern.size());
        if (end - start > longest.size())
            longest = pattern.substr(start, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

// A missing category or barcode becomes an empty string; `buildKeys` leaves empty barcodes out of
// its map.
IndexedVariation::IndexedVariation(const CachedVariation& variation, QByteArray text)
    : id(variation.id().toStdString()),
      name(variation.fullName().toStdString()),
      productId(variation.productId().toStdString()),
      categoryId(variation.categoryId().value_or(QString()).toStdString()),
      barcode(variation.barcode().value_or(QString()).toStdString()),
      text(std::move(text))
{}

VariationIndex::VariationIndex(const std::vector<IndexedVariation>& written, const VariationIndex* previous,
                               const std::vector<QString>& deleted)
{
    // These rows still point into the text of `previous` and `written`, so both must stay alive
    // until `pack` has copied it.
    std::vector<Row> all = previous ? previous->rows_ : std::vector<Row>();
    for (const IndexedVariation& row : written)
        all.push_back(
            {row.id, row.name, row.productId, row.categoryId, row.barcode, {row.text.begin(), row.text.end()}});

    Positions latest(all.size());
    // A later position overwrites an earlier one. If `previous` holds ids A and B and `written`
    // holds A again, A moves from 0 to 2.
    for (quint32 i = 0; i < all.size(); ++i)
        latest[all[i].id] = i;
    // Deletions come last, so an id that is both written and deleted is gone.
    for (const QString& id : deleted)
        latest.erase(id.toStdString());

    std::vector<quint32> order;
    for (const auto& [id, position] : latest)
        order.push_back(position);
    // The map yields positions in no set order, so the position breaks ties between equal names.
    // The parameter is a reference because `std::tie` refers to it after the lambda returns.
    std::ranges::sort(order, {}, [&](const quint32& i) { return std::tie(all[i].name, i); });
    rows_.reserve(order.size());
    for (const quint32 i : order)
        rows_.push_back(all[i]);
    pack();
    buildKeys();
}

void VariationIndex::pack()
{
    std::size_t size = 0;
    for (Row& row : rows_) {
        for (const std::string_view* field : row.fields())
            size += field->size();
    }
    // Reserving the full size keeps the block from moving while it grows; a move would leave the
    // views already set pointing at freed memory.
    block_.reserve(size);
    for (Row& row : rows_) {
        for (std::string_view* field : row.fields()) {
            block_ += *field;
            *field = std::string_view(block_).substr(block_.size() - field->size());
        }
    }
}

void VariationIndex::buildKeys()
{
    Positions products;
    ids_.reserve(rows_.size());
    barcodes_.reserve(rows_.size());
    keys_.reserve(rows_.size());
    for (quint32 i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        ids_.emplace(row.id, i);
        if (!row.barcode.empty()) {
            // When rows "b7" and "a3" share a barcode, "a3" owns it, whichever name comes first.
            quint32& owner = barcodes_.try_emplace(row.barcode, i).first->second;
            owner = row.id < rows_[owner].id ? i : owner;
        }
        // Products are numbered from 0 as they first appear, so the number can index `ranks` in
        // `search`.
        const quint32 product = products.try_emplace(row.productId, quint32(products.size())).first->second;
        keys_.push_back({quint32(foldedNames_.size()), quint32(row.name.size()), product});
        foldedNames_ += folded(std::string(row.name));
    }
    productCount_ = products.size();
}

std::optional<CachedVariation> VariationIndex::find(const Positions& positions, const QString& key) const
{
    const auto found = positions.find(key.toStdString());
    if (found == positions.end())
        return std::nullopt;
    return CachedVariation{parseJson(rows_[found->second].text)};
}

std::shared_ptr<const Json> VariationIndex::parsedById(const QString& id) const
{
    constexpr std::size_t kept = 512;
    const auto found = ids_.find(id.toStdString());
    if (found == ids_.end())
        return nullptr;
    const std::scoped_lock lock(parsedLock_);
    // A new entry starts out null and is filled below. An entry moved out of `older_` is left null
    // there, but is not met again: `recent_` answers first until the next turn replaces `older_`.
    std::shared_ptr<const Json>& json = recent_[found->second];
    if (!json) {
        const auto older = older_.find(found->second);
        json = older != older_.end() ? std::move(older->second)
                                     : std::make_shared<const Json>(parseJson(rows_[found->second].text));
    }
    auto result = json;
    // Two generations: what was not asked for since the last turn goes with the next one.
    if (recent_.size() >= kept)
        older_ = std::exchange(recent_, {});
    return result;
}

VariationIndex::Page VariationIndex::search(const CatalogSearch& search) const
{
    // A typed "%" is dropped, as the name is searched for anywhere already, while "_" stays a
    // wildcard. An empty pattern matches every name.
    const std::string pattern = folded(QString(search.name).remove(u'%').toStdString());
    const bool hasWildcard = pattern.find('_') != std::string::npos;
    const std::string_view literal = longestLiteral(pattern);
    const std::string category = search.category.value_or(QString()).toStdString();
    const qint64 start = qint64(search.limit) * (search.page - 1);

    Page page;
    // Products rank by their first matching variation.
    std::vector<int> ranks(productCount_, -1);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const auto name = std::string_view(foldedNames_).substr(keys_[i].nameStart, keys_[i].nameSize);
        // Without a wildcard the plain find decides alone; with one it only weeds out names before
        // the slower `containsLike`.
        const bool matches = name.find(hasWildcard ? literal : pattern) != std::string_view::npos
                             && (!hasWildcard || containsLike(name, pattern));
        if (!matches || (!category.empty() && rows_[i].categoryId != category))
            continue;
        int& rank = ranks[keys_[i].product];
        // Every matching product is counted, also outside the page, so the scan runs to the end to
        // get `total`.
        if (rank < 0)
            rank = page.total++;
        // With a limit of 20, page 2 starts at 20, so rank 25 lands at place 5. Only rows on the
        // page are parsed.
        if (const qint64 place = rank - start; start >= 0 && place >= 0 && place < search.limit) {
            page.products.resize(std::max(page.products.size(), std::size_t(place + 1)));
            page.products[std::size_t(place)].push_back({parseJson(rows_[i].text)});
        }
    }
    return page;
}

} // namespace dg
