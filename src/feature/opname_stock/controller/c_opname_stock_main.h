#pragma once

#include "core/controllers/screen_controller.h"
#include "repository/r_opname_stock/r_opname_stock.h"
#include "repository/r_pos/r_pos.h"
#include "ui/form.h"

namespace dg {

/// The stock take's three steps: choose, count, review. A line is named by its variation's id.
class COpnameStockMain final : public ScreenController {
public:
    static constexpr int lastStep = 3;

    void onInit() override;
    void next();
    /// False at the first step.
    bool back();

    Task<std::vector<InventoryVariationModel>> search(QString text);
    Task<> scanAndAdd();
    bool add(const InventoryVariationModel& variation);
    void remove(const QString& id);

    /// The content of the line's count field.
    TextController& countText(const QString& id) { return countTexts_[id]; }
    /// Takes over what was typed into that field. Text that is no count gives way to the previous one.
    void applyTyped(const QString& id);
    void setQty(const QString& id, const Decimal& value);
    void increase(const QString& id) { setQty(id, line(id).qty + 1); }
    void decrease(const QString& id) { setQty(id, line(id).qty - 1); }
    void setUnit(const QString& id, const VariationSubunitModel& unit) { change(id, {.unit = unit}); }

    Task<bool> process();

    /// An empty one for an id that is not in the list.
    EnOpnameItem line(const QString& id) const;
    QStringList ids() const;

    Observable<int> step{1};
    Observable<std::vector<EnOpnameItem>> items;
    Observable<Status> status;

private:
    void goTo(int target);
    void change(const QString& id, const EnOpnameItem::Change& change);

    std::shared_ptr<ROpnameStock> rOpnameStock_ = find<ROpnameStock>();
    std::shared_ptr<RPos> rPos_ = find<RPos>();
    /// Never erased from, since a field may outlive its line for a moment.
    std::map<QString, TextController> countTexts_;
};

} // namespace dg
