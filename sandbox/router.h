#pragma once

#include "sandbox/http_server.h"

namespace dg::sandbox {

struct Account;
struct Shop;
struct Store;

/// Thrown by an endpoint to answer with an error.
struct Refusal {
    int status;
    QString message;
    /// Field name to a list of texts.
    Json errors;
};

/// One request as its endpoint sees it.
struct Call {
    Shop& shop;
    const Request& request;
    Json body;
    /// What stood in the place of "{id}".
    QString id;

    /// The account of the request's token. Refuses without one.
    Account& account() const;
    /// That account's store that the request names. Refuses without one.
    Store& store() const;

    QString query(const QString& name) const { return request.query.value(name); }
    /// A member of the body as text; empty where it is missing.
    QString text(std::string_view key) const { return anyToString(member(body, key)).value_or(QString()); }
    /// The same, but a blank one is refused as an error of that field.
    QString required(std::string_view key, const QString& label) const;
    /// Whether the search text under that query name is empty or occurs in `text`.
    bool matches(const QString& name, const QString& text) const;
    /// Whether the day lies between "start_date" and "end_date". A missing end is open.
    bool covers(QDate day) const;
    /// The first day of the month that "date" names.
    QDate month() const;
    /// A member of the body as a day; nothing where it is missing.
    std::optional<QDate> day(std::string_view key) const;
    /// A member of the body as an amount above 0; anything else is refused as an error of that field.
    Decimal amount(std::string_view key, const QString& label) const;
    /// The answer for the asked "page" and "limit": those rows under `key`, and "totalRows".
    Json page(const std::string& key, const Json& rows) const;
    /// The same for a long list, of which `write` sees only the entries of that page.
    template <class List, class Write>
    Json page(const std::string& key, const List& list, Write write) const
    {
        return pageOf(key, list.size(), [&](std::size_t index) { return write(list[index]); });
    }
    Json pageOf(const std::string& key, std::size_t count, const std::function<Json(std::size_t)>& row) const;
};

[[noreturn]] void refuseField(std::string_view key, const QString& message);
/// Refuses a request that repeats a key, where the shop is set to.
void refuseRepeat(const Call& call);

/// The answer of the endpoints that return only a status.
Json done(const QString& message);

class Router {
public:
    using Endpoint = std::function<Response(const Call&)>;

    explicit Router(Shop& shop) : shop_(shop) {}

    // Below the service's base path. Everything below "/app" needs a token.
    void get(const QString& path, Endpoint endpoint) { add("GET", mobileBase + path, std::move(endpoint)); }
    void post(const QString& path, Endpoint endpoint) { add("POST", mobileBase + path, std::move(endpoint)); }
    void remove(const QString& path, Endpoint endpoint) { add("DELETE", mobileBase + path, std::move(endpoint)); }
    /// Below the second, web base.
    void getWeb(const QString& path, Endpoint endpoint) { add("GET", webBase + path, std::move(endpoint)); }
    /// Below both bases: the reports are asked on either, and work out the same figures on each.
    void getReport(const QString& path, const Endpoint& endpoint)
    {
        get(path, endpoint);
        add("GET", webBase + path, endpoint);
    }
    /// A whole path, which may end in "{id}".
    void add(const QByteArray& method, const QString& path, Endpoint endpoint);

    Response handle(const Request& request) const;

private:
    static constexpr const char* mobileBase = "/mobile-service/v1";
    static constexpr const char* webBase = "/service/v1";

    Shop& shop_;
    QHash<QString, Endpoint> endpoints_;
};

} // namespace dg::sandbox
