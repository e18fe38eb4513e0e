#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/c_main.h"
#include "repository/r_pos/r_pos.h"

namespace dg {

struct CShiftOptions {
    /// Takes the place of the offline catalogue's check before a shift is opened.
    std::function<Task<>()> beforeOpen;
    std::shared_ptr<CMain> oMain;
    std::shared_ptr<RPos> rPos;
    /// The number of offline sales that are still to be sent; -1 when that cannot be read.
    std::function<Task<int>()> unsentOffline;
};

/// Opens and closes the cash shift, and reads its summary.
class CShift final : public ScreenController {
public:
    explicit CShift(CShiftOptions options = {});

    /// Every character but 0 to 9 left out.
    static QString digits(const QString& text);
    /// A money figure as a field holds it: whole, a fraction rounded up.
    static QString wholeAmount(const QString& decimal);

    Task<> loadSummary();
    Task<bool> open(QString amount);
    Task<bool> close(QString amount);

    const std::shared_ptr<CMain> oMain;
    Observable<std::optional<ShiftsSummaryDetailModel>> summary;
    Observable<Status> summaryStatus;
    Observable<Status> sendStatus;

private:
    Task<bool> send(QString amount, std::function<Task<MainStatusModel>(QString)> request);
    Task<MainStatusModel> sendAndReload(QString amountDigits, std::function<Task<MainStatusModel>(QString)> request);
    Task<MainStatusModel> openAfterCheck(QString digits);
    Task<> freshCatalog();

    std::function<Task<>()> beforeOpen_;
    std::shared_ptr<RPos> rPos_;
    std::function<Task<int>()> unsentOffline_;
};

} // namespace dg
