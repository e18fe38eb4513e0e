#pragma once

#include "core/offline/cached_variation.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace dg {

/// What a variation is looked up by. The rest stays text until it is asked for, which takes a sixth of the memory.
struct IndexedVariation {
    IndexedVariation(const CachedVariation& variation, QByteArray text);

    std::string id;
    std::string name;
    std::string productId;
    std::string categoryId;
    std::string barcode;
    QByteArray text;
};

struct CatalogSearch {
    /// Found anywhere in the full name, as SQL's LIKE finds it.
    QString name;
    std::optional<QString> category;
    int limit = 20;
    int page = 1;
};

/// The variations of one store. It gives what a scan of their rows in the database would, and never changes, so it
/// can be built on one thread and read on another; its cache of parsed rows has a lock of its own.
class VariationIndex {
public:
    struct Page {
        /// The variations of each product.
        std::vector<std::vector<CachedVariation>> products;
        int total = 0;
    };

    /// In the order of writing, after the rows of `previous`: a row replaces an earlier one with its id.
    explicit VariationIndex(const std::vector<IndexedVariation>& written, const VariationIndex* previous = nullptr,
                            const std::vector<QString>& deleted = {});
    VariationIndex(const VariationIndex&) = delete;
    VariationIndex& operator=(const VariationIndex&) = delete;

    std::optional<CachedVariation> byId(const QString& id) const { return find(ids_, id); }
    /// Of several, the one whose id sorts first.
    std::optional<CachedVariation> byBarcode(const QString& barcode) const { return find(barcodes_, barcode); }
    /// As `byId`, parsed once while it is among the rows asked for lately: a cart is priced again after each change,
    /// and parsing its lines was most of that.
    std::shared_ptr<const Json> parsedById(const QString& id) const;
    Page search(const CatalogSearch& search) const;

private:
    using Positions = std::unordered_map<std::string_view, quint32>;

    struct Row {
        std::string_view id;
        std::string_view name;
        std::string_view productId;
        std::string_view categoryId;
        std::string_view barcode;
        std::string_view text;

        auto fields() { return std::array{&id, &name, &productId, &categoryId, &barcode, &text}; }
    };

    /// All that a search by name reads of a row, packed so that it stays in the processor's cache.
    struct SearchKey {
        quint32 nameStart;
        quint32 nameSize;
        quint32 product;
    };

    void pack();
    void buildKeys();
    std::optional<CachedVariation> find(const Positions& positions, const QString& key) const;

    /// By name, and in the order of writing where names are equal.
    std::vector<Row> rows_;
    /// What the rows point into. As one block it leaves no holes in the heap when the next download replaces it.
    std::string block_;
    Positions ids_;
    Positions barcodes_;
    std::vector<SearchKey> keys_;
    std::string foldedNames_;
    std::size_t productCount_ = 0;

    mutable std::mutex parsedLock_;
    /// By position: those asked for since the last turn, and those of the turn before. Each holds more than a long
    /// cart has lines.
    mutable std::unordered_map<quint32, std::shared_ptr<const Json>> recent_;
    mutable std::unordered_map<quint32, std::shared_ptr<const Json>> older_;
};

} // namespace dg
