/*
 * Builds service paths that end in an id, and addresses on the second web service. Each id passes
 * through `ApiPath::withId`, so it is encoded as one segment, and an unusable one makes the
 * request fail before it is sent. The paths are relative to the API's base address until
 * `AppWebReportsUrl::on` makes them absolute. A prefix has to end in a slash, since `withId` adds
 * none.
 */
#pragma once

#include "core/api/api.h"

// The endpoints that carry an id in their path.

namespace dg {

struct AppPosUrl {
    static ApiPath transactionDetail(const QString& id) { return ApiPath::withId("/app/pos/transactions/detail/", id); }
    static ApiPath removeBill(const QString& id) { return ApiPath::withId("/app/pos/transactions/remove-bill/", id); }
};

struct AppSettingsUrl {
    static ApiPath storeDetail(const QString& id) { return ApiPath::withId("/app/settings/stores/detail/", id); }
    static ApiPath storeUpdate(const QString& id) { return ApiPath::withId("/app/settings/stores/update/", id); }
    static ApiPath struck(const QString& id) { return ApiPath::withId("/app/settings/stores/struck/", id); }
    static ApiPath struckUpdate(const QString& id)
    {
        return ApiPath::withId("/app/settings/stores/struck/update/", id);
    }
};

struct AppReportsUrl {
    static ApiPath salesDetail(const QString& id) { return ApiPath::withId("/app/reports/sales/detail/", id); }
    static ApiPath salesVoid(const QString& id) { return ApiPath::withId("/app/reports/sales/void/", id); }
    static ApiPath salesVoidRequest(const QString& id)
    {
        return ApiPath::withId("/app/reports/sales/void/request/", id);
    }
};

struct AppHrmUrl {
    static ApiPath kasbonUpdate(const QString& id) { return ApiPath::withId("/app/hrm/kasbon/update/", id); }
    static ApiPath kasbonDelete(const QString& id) { return ApiPath::withId("/app/hrm/kasbon/delete/", id); }
    static ApiPath salariesDetail(const QString& id) { return ApiPath::withId("/app/hrm/salaries/detail/", id); }
};

struct AppOpeningBalanceUrl {
    static ApiPath detail(const QString& id) { return ApiPath::withId("/app/opening-balances/detail/", id); }
    static ApiPath update(const QString& id) { return ApiPath::withId("/app/opening-balances/update/", id); }
    static ApiPath remove(const QString& id) { return ApiPath::withId("/app/opening-balances/delete/", id); }
    static ApiPath voidOf(const QString& id) { return ApiPath::withId("/app/opening-balances/void/", id); }
    static ApiPath paymentCreate(const QString& id)
    {
        return ApiPath::withId("/app/opening-balances/payments/create/", id);
    }
};

struct AppWebReportsUrl {
    static ApiPath shiftDetail(const QString& id) { return ApiPath::withId("/app/reports/stores/shifts/detail/", id); }

    /// The base of the second web service, which holds the public directories and the analytics.
    static QString webBase(QString apiBase)
    {
        // Must match the suffix that `ApiConfig::forOrigin` appends; otherwise the base comes back
        // without being switched to the second service.
        const QString mobile = "/mobile-service/v1";
        if (apiBase.endsWith(u'/'))
            apiBase.chop(1);
        // "x/mobile-service/v1/" loses its slash above, then its suffix, and becomes
        // "x/service/v1". A base with another ending is returned as it is, less one trailing
        // slash.
        return apiBase.endsWith(mobile) ? apiBase.chopped(mobile.size()) + "/service/v1" : apiBase;
    }

    /// The absolute address of `path` on that service.
    static ApiPath on(const Api& api, ApiPath path)
    {
        // `path` needs its leading slash, as none is put between. With an http or https base,
        // `Api::prepare` then sees an absolute address and adds no base of its own. Changing the
        // text in place keeps `isValid`, so a bad id is still refused.
        path.text.prepend(webBase(api.baseUrl()));
        return path;
    }
};

} // namespace dg
