#include "sandbox/router.h"

#include "base/iso_time.h"
#include "sandbox/shop.h"

namespace dg::sandbox {

Account& Call::account() const
{
    const QString header = request.headers.value("Authorization").value_or(QString());
    for (Account& account : shop.accounts) {
        if (header.startsWith("Bearer ") && account.tokens.contains(header.mid(7)))
            return account;
    }
    throw Refusal{401, "Unauthenticated."};
}

Store& Call::store() const
{
    const QString owner = account().id;
    for (Store& store : shop.stores) {
        if (store.ownerId == owner && store.id == request.headers.value("Storeid"))
            return store;
    }
    throw Refusal{403, "Toko tidak ditemukan."};
}

QString Call::required(std::string_view key, const QString& label) const
{
    const QString value = text(key);
    if (value.trimmed().isEmpty())
        refuseField(key, label + " wajib diisi.");
    return value;
}

bool Call::matches(const QString& name, const QString& text) const
{
    return text.contains(query(name), Qt::CaseInsensitive);
}

bool Call::covers(QDate day) const
{
    const QString text = isoDay(day);
    return text >= query("start_date") && text <= request.query.value("end_date", text);
}

QDate Call::month() const
{
    const QDate first = QDate::fromString(query("date") + "-01", Qt::ISODate);
    if (!first.isValid())
        refuseField("date", "Bulan tidak valid.");
    return first;
}

std::optional<QDate> Call::day(std::string_view key) const
{
    if (text(key).isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(text(key), Qt::ISODate);
    if (!date.isValid())
        refuseField(key, "Tanggal tidak valid.");
    return date;
}

Decimal Call::amount(std::string_view key, const QString& label) const
{
    const Decimal value = Decimal::parse(required(key, label)).value_or(0);
    if (value.sign() <= 0)
        refuseField(key, label + " harus lebih dari 0.");
    return value;
}

Json Call::page(const std::string& key, const Json& rows) const
{
    return page(key, rows, std::identity());
}

Json Call::pageOf(const std::string& key, std::size_t count, const std::function<Json(std::size_t)>& row) const
{
    const auto limit = std::size_t(std::max(1, request.query.value("limit", "10").toInt()));
    const auto first = std::size_t(std::max(1, query("page").toInt()) - 1) * limit;
    Json shown = Json::array();
    for (std::size_t i = first; i < std::min(first + limit, count); ++i)
        shown.push_back(row(i));
    return {{key, shown}, {"totalRows", count}};
}

void refuseField(std::string_view key, const QString& message)
{
    throw Refusal{422, message, {{key, Json::array({message})}}};
}

void refuseRepeat(const Call& call)
{
    if (call.shop.refuseRepeats != 0 && call.request.path.contains(call.shop.repeatPath))
        throw Refusal{call.shop.refuseRepeats, "Idempotency-Key sudah dipakai."};
}

Json done(const QString& message)
{
    return {{"status", true}, {"message", message}};
}

void Router::add(const QByteArray& method, const QString& path, Endpoint endpoint)
{
    endpoints_[method + ' ' + path] = std::move(endpoint);
}

Response Router::handle(const Request& request) const
{
    const QString key = request.method + ' ' + request.path;
    const Endpoint endpoint = endpoints_.value(key, endpoints_.value(key.section(u'/', 0, -2) + "/{id}"));
    const Call call{shop_, request, request.json(), QUrl::fromPercentEncoding(key.section(u'/', -1).toUtf8())};
    try {
        if (!endpoint)
            throw Refusal{404, "Alamat tidak ditemukan."};
        if (request.path.contains("/v1/app/"))
            call.account();
        return endpoint(call);
    } catch (const Refusal& refusal) {
        Json body{{"status", false}, {"message", refusal.message}};
        if (!refusal.errors.is_null())
            body["errors"] = refusal.errors;
        return {body, refusal.status};
    } catch (const std::exception& error) {
        shop_.print("Cannot serve " + key + ": " + error.what());
        return {{{"status", false}, {"message", "Permintaan tidak dikenali."}}, 400};
    }
}

} // namespace dg::sandbox
