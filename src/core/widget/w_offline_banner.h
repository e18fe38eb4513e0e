/*
 * Holds the texts of the offline banner apart from its widget: `of` derives them from a plain
 * `State`, without looking up a service.
 */
#pragma once

#include "core/network/server_status.h"
#include "core/offline/cache_age.h"
#include "ui/prop.h"

#include <QDateTime>

namespace dg {

struct OfflineBannerText {
    // The defaults describe a calm state, online with nothing pending and a fresh catalogue, for
    // which `of` returns nothing.
    struct State {
        ServerStatus status = ServerStatus::online;
        int pending = 0;
        int failed = 0;
        int warnings = 0;
        CacheAge age = CacheAge::fresh;
        std::optional<QDateTime> catalogTime;
        bool syncing = false;
    };

    /// Nothing where there is nothing to say.
    static std::optional<OfflineBannerText> of(const State& state);

    QString title;
    QString detail;
    /// 0 information, 1 warning, 2 error.
    int level = 0;

    bool operator==(const OfflineBannerText&) const = default;
};

QWidget* WOfflineBanner(ui::Action onTap = {});

} // namespace dg
