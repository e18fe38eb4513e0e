/*
 * Carries out the opening balance calls over HTTP through the shared Api. Most methods build a
 * path and a body or query, then let the response type named in the call read the answer. Where
 * the answer is not such a type, as for remove, contacts and access, a small reader function is
 * passed to req instead. Search texts and reasons are trimmed first, so that blanks count as no
 * input.
 */
#include "repository/r_opening_balance/ri_opening_balance.h"

#include "core/api/app_url.h"

namespace dg {
namespace {

std::optional<QString> readMessage(const Json& body)
{
    // No message is a normal answer here, so an empty result does not mean that the removal
    // failed.
    const Json& message = member(body, "message");
    return message.is_null() ? std::nullopt : std::optional(asText(message));
}

OpeningAccess readAccess(const Json& body)
{
    const Json& list = member(body, "permissions");
    // An answer without a permission list gives an OpeningAccess with every right false.
    if (!list.is_array())
        return {};
    QStringList permissions;
    for (const Json& entry : list) {
        // Entries that are not text are skipped, and the remaining ones still count.
        if (entry.is_string())
            permissions.append(asText(entry));
    }
    return OpeningAccess::fromPermissions(permissions);
}

} // namespace

Task<OpeningBalanceListResponse> RIOpeningBalance::getList(OpeningBalanceQuery query)
{
    // The enumeration value is the index into the table, so both must keep the same order: voided
    // is 3 and gives "void". A value past the table makes at() throw.
    const QString status = openingStatusChoices.at(std::size_t(query.status)).status;
    // The page size is fixed at 10, so callers must work out the number of pages with that figure:
    // 23 rows are 3 pages.
    return api_->get<OpeningBalanceListResponse>("/app/opening-balances",
                                                 {{"kind", wireValue(query.kind)},
                                                  {"status", unlessEmpty(status)},
                                                  {"contact", unlessEmpty(query.contact)},
                                                  {"search", unlessEmpty(query.search.trimmed())},
                                                  {"limit", 10},
                                                  {"page", query.page}});
}

Task<OpeningBalanceDetailResponse> RIOpeningBalance::getDetail(QString id)
{
    return api_->get<OpeningBalanceDetailResponse>(AppOpeningBalanceUrl::detail(id));
}

Task<OpeningBalanceDetailResponse> RIOpeningBalance::create(EnOpeningBalanceParam param)
{
    return api_->post<OpeningBalanceDetailResponse>("/app/opening-balances/create", param.toJson());
}

Task<OpeningBalanceDetailResponse> RIOpeningBalance::update(QString id, EnOpeningBalanceParam param)
{
    // The kind is left out of an update, so changing param.kind has no effect on a balance that
    // exists.
    return api_->post<OpeningBalanceDetailResponse>(AppOpeningBalanceUrl::update(id), param.toJson(false));
}

Task<OpeningBalanceDetailResponse> RIOpeningBalance::pay(QString id, EnOpeningPaymentParam param)
{
    return api_->post<OpeningBalanceDetailResponse>(AppOpeningBalanceUrl::paymentCreate(id), param.toJson());
}

Task<OpeningBalanceDetailResponse> RIOpeningBalance::voidBalance(QString id, QString reason)
{
    // A reason made of blanks is handled like an empty one.
    return api_->post<OpeningBalanceDetailResponse>(AppOpeningBalanceUrl::voidOf(id),
                                                    {{"reason", unlessEmpty(reason.trimmed())}});
}

Task<std::optional<QString>> RIOpeningBalance::remove(QString id)
{
    // The reader takes just the message, so the caller gets no balance back and must drop its own
    // copy by id.
    return api_->req(readMessage, NetworkMethod::remove, AppOpeningBalanceUrl::remove(id));
}

Task<std::vector<OpeningContactModel>> RIOpeningBalance::contacts(OpeningKind kind, QString query)
{
    // One word serves twice, as the end of the path and as the key of the list in the answer. A
    // new kind whose path and key differ would need two values.
    const char* group = kind == OpeningKind::payable ? "suppliers" : "customers";
    // The lambda holds group by value because it can run after this method has returned. The
    // pointer stays valid, since it points to a string literal.
    return api_->req([group](const Json& body) { return OpeningContactModel::listFromJson(member(body, group)); },
                     NetworkMethod::get, QString("/app/crm/components/") + group,
                     {.query = {{"name", unlessEmpty(query.trimmed())}}});
}

Task<OpeningAccess> RIOpeningBalance::access()
{
    // Fetches the permissions anew on each call; nothing is kept in this class.
    return api_->req(readAccess, NetworkMethod::get, "/authentication/get-my-permission");
}

} // namespace dg
