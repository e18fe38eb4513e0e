#pragma once

#include "core/controllers/screen_controller.h"
#include "core/offline/sync_worker.h"

namespace dg {

class CSyncQueue final : public ScreenController {
public:
    void onInit() override;

    Task<> load();
    Task<> syncNow();
    /// That failed sale, or all of them.
    Task<> retry(std::optional<QString> clientId = {});
    Task<> markReviewed();
    Task<> reprint(OutboxRow row);
    /// Gives the path of the backup.
    Task<std::optional<QString>> exportQueue(QString passPhrase);

    Observable<std::vector<OutboxRow>> rows;
    Observable<std::vector<ConflictEntry>> conflicts;
    Observable<Status> status;
    /// Whether `rows` has ever been read.
    Observable<bool> hasLoaded;
    Observable<Status> exportStatus;

private:
    Task<> read();

    std::shared_ptr<OfflineDb> db_ = find<OfflineDb>();
    std::shared_ptr<SyncWorker> worker_ = find<SyncWorker>();
    Subscription syncRuns_;
};

} // namespace dg
