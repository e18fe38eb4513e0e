#pragma once

#include "sandbox/fault.h"

#include <list>

namespace dg::sandbox {

struct Shop;
class Router;

struct SandboxOptions {
    /// 0 takes a free one.
    quint16 port = 0;
    /// Fixes the sandbox's clock.
    std::optional<QDateTime> now;
    /// Replaces the catalogue and customers of the stores in turn, the first store's first.
    std::vector<Json> catalogs;
    /// Receives what a real service would send by other ways, such as one-time codes.
    std::function<void(const QString&)> print;
};

/// The stand-in for the service.
///
/// Over HTTP, POST /sandbox/down, /up, /slow?ms=N, /status?code=N, /drop, /cut, /hold and /silent set a fault; each
/// takes `path` and `times` too. GET /sandbox/requests lists the method and path of what has arrived, GET
/// /sandbox/waiting counts the answers held back from a waiting client, GET /sandbox/sales describes each sale that
/// came by a request, and GET /sandbox/holds each held order ever made. POST /sandbox/status takes `after=1` to do
/// the work before it answers; /sandbox/refuse?every=N&times=B&retryable=0|1 refuses some sales of the next B offline
/// batches alone; /sandbox/repeat?code=N refuses a repeated key; /sandbox/underpaid?refuse=0 records an online sale
/// paid below its total, which refuse=1, the default, refuses. /sandbox/held-orders?details=0|1&repeat=N sets how a
/// held order is answered: with the order that it holds, as by default, or with its status and message alone
/// (details=0); and a repeated hold key answered again, as by default (repeat=0), or refused with status N. /up leaves
/// these as set. /sandbox/reprice?by=N&times=T changes the price of the first line of each of the next T new sales by
/// N rupiah as its request arrives, after the page priced it, as an owner may from the back office; GET
/// /sandbox/repriced lists those sales' keys, with the variation and its prices.
class Sandbox {
public:
    explicit Sandbox(SandboxOptions options = {});
    ~Sandbox();

    QString origin() const;
    Shop& shop() { return *shop_; }

    /// The newest fault that matches a request applies.
    void inject(Fault fault);
    /// Ends all faults and sends the held answers.
    void recover();
    /// Sends the held answers.
    void release();
    /// The requests that are slowed or held while their client still waits.
    int waiting() const;

    /// May rewrite each answer that no fault has touched.
    std::function<void(const Request&, Response&)> tamper;

    /// What has arrived, oldest first, whose path contains `path`. Only the latest few thousand are kept.
    std::vector<Request> requests(const QString& path = {}) const;

private:
    struct Waiting {
        Reply reply;
        std::optional<Response> held;
        Timer timer;
    };

    void serve(const Request& request, const Reply& reply);
    Response control(const Request& request);
    std::optional<Fault> takeFault(const QString& path);
    void reprice(const Request& request);

    std::unique_ptr<Shop> shop_;
    std::unique_ptr<Router> router_;
    std::vector<Fault> faults_;
    std::list<Waiting> waiting_;
    std::list<Request> requests_;
    int reprices_ = 0;
    Decimal repriceBy_;
    QByteArray repriced_;
    HttpServer server_;
};

} // namespace dg::sandbox
