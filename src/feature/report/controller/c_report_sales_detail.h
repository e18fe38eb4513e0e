#pragma once

#include "core/controllers/screen_controller.h"
#include "feature/shared/otp_param.h"
#include "repository/r_report/r_report.h"
#include "ui/form.h"

namespace dg {

/// The reasons that a void offers, as the service receives them. "Lainnya" sends the typed note instead.
inline const QStringList voidReasons{"Batal Pesan", "Return Produk", "Salah Proses"};

class CReportSalesDetail final : public ScreenController {
public:
    struct Args {
        QString id;
        /// Completes when the code page is closed.
        std::function<Task<>(VOTPMainParam)> openCodePage;
        std::shared_ptr<RReport> rReport;
    };

    explicit CReportSalesDetail(Args args);

    void onInit() override;
    Task<> load();
    bool isVoid() const;
    Task<> reprint();

    void pickReason(const QString& text);
    void pickOther();
    std::optional<QString> typeOther(const QString& text);
    /// Asks the owner's code on the code page, and voids the sale with it.
    Task<> startVoid();

    const QString id;
    Observable<std::optional<SaleDetailResponseModel>> detail;
    Observable<Status> status;
    Observable<Status> printStatus;
    Observable<std::optional<QString>> reason;
    Observable<bool> otherReason;
    /// The typed note of "Lainnya".
    TextController otherNote;

private:
    Task<> voidWith(QString code, std::shared_ptr<Route> codePage);

    std::function<Task<>(VOTPMainParam)> openCodePage_;
    std::shared_ptr<RReport> rReport_;
    bool voided_ = false;
};

/// A payment's name, else its method; empty where it has neither.
QString paymentLabel(const SalePaymentModel& payment);
/// The payment names of a sale, each once, in their order.
QStringList paymentNames(const SaleDetailResponseModel& sale);

} // namespace dg
