#include "sandbox/sandbox.h"

#include "sandbox/endpoints/endpoints.h"
#include "sandbox/router.h"
#include "sandbox/shop.h"
#include "sandbox/state/catalog.h"

namespace dg::sandbox {
namespace {

Response listing(const std::list<Request>& requests)
{
    QByteArray lines;
    for (const Request& request : requests)
        lines += request.method + ' ' + request.path.toUtf8() + '\n';
    return Response::raw(200, lines, {{"Content-Type", "text/plain"}});
}

/// A name as one word of a listing.
QString word(QString text)
{
    return text.isEmpty() ? "-" : text.replace(u' ', u'_');
}

/// The sales of every store that came by a request, one a line: key ("-" for none), number, total, what was handed
/// over, the change, the store, the first way of paying, how many repeats of the key came with another body, the
/// customer ("-" for none), and the lines as variation*quantity*unit.
Response keyedSales(Shop& shop)
{
    QByteArray lines;
    for (const Store& store : shop.stores) {
        for (const Sale& sale : store.ledger.sales) {
            // The shop's past came by no request.
            if (sale.key.isEmpty() && sale.request.isEmpty())
                continue;
            QStringList words{word(sale.key),
                              sale.number,
                              sale.total.toString(),
                              sale.paid().toString(),
                              sale.change().toString(),
                              store.id,
                              word(sale.payments.empty() ? QString() : sale.payments.front().method.name),
                              QString::number(sale.otherBodies),
                              word(sale.customer ? sale.customer->id : QString())};
            for (const SaleLine& line : sale.lines)
                words.append(line.variationId + u'*' + line.qty.toString() + u'*' + word(line.unit.id));
            lines += words.join(u' ').toUtf8() + '\n';
        }
    }
    return Response::raw(200, lines, {{"Content-Type", "text/plain"}});
}

} // namespace

Sandbox::Sandbox(SandboxOptions options)
    : shop_(openShop(options)),
      router_(std::make_unique<Router>(*shop_)),
      server_(options.port, [this](const Request& request, const Reply& reply) { serve(request, reply); })
{
    shop_->origin = origin();
    serveAll(*router_);
}

Sandbox::~Sandbox() = default;

QString Sandbox::origin() const
{
    return QString("http://127.0.0.1:%1").arg(server_.port());
}

void Sandbox::inject(Fault fault)
{
    faults_.insert(faults_.begin(), std::move(fault));
}

void Sandbox::recover()
{
    faults_.clear();
    release();
}

void Sandbox::release()
{
    for (const Waiting& entry : waiting_) {
        if (entry.held)
            entry.reply.send(*entry.held);
    }
    waiting_.remove_if([](const Waiting& entry) { return entry.held.has_value(); });
}

int Sandbox::waiting() const
{
    return int(std::ranges::count_if(waiting_, [](const Waiting& entry) { return entry.reply.isOpen(); }));
}

std::vector<Request> Sandbox::requests(const QString& path) const
{
    std::vector<Request> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const Request& request) { return request.path.contains(path); });
    return found;
}

std::optional<Fault> Sandbox::takeFault(const QString& path)
{
    for (Fault& fault : faults_) {
        if (fault.times != 0 && path.contains(fault.path)) {
            fault.times -= fault.times == Fault::always ? 0 : 1;
            return fault;
        }
    }
    return std::nullopt;
}

void Sandbox::reprice(const Request& request)
{
    const Json body = request.json();
    const QString key = request.headers.value("Idempotency-Key").value_or(QString());
    const auto store =
        std::ranges::find(shop_->stores, request.headers.value("Storeid").value_or(QString()), &Store::id);
    if (!body.is_object() || body.value("hold_transaction", false) == true || store == shop_->stores.end()
        || store->saleWithKey(key))
        return;
    const Json items = body.value("items", Json::array());
    Variation* variation = items.empty() || !items.front().is_object()
                               ? nullptr
                               : findById(store->catalog.variations, textOf(items.front(), "id"));
    if (!variation)
        return;
    --reprices_;
    // Never down to nothing: a cut that would reach it raises the price instead.
    const Decimal by = variation->price + repriceBy_ > Decimal(0) ? repriceBy_ : -repriceBy_;
    const Decimal old = variation->price;
    variation->price = variation->price + by;
    for (Decimal& price : variation->levelPrices)
        price = price + by;
    for (Unit& unit : variation->units)
        if (unit.price.sign() > 0)
            unit.price = unit.price + by;
    repriced_ +=
        (word(key) + u' ' + variation->id + u' ' + old.toString() + u' ' + variation->price.toString()).toUtf8() + '\n';
}

void Sandbox::serve(const Request& request, const Reply& reply)
{
    if (request.method == "POST" && request.path.startsWith("/sandbox/"))
        return reply.send(control(request));
    if (request.path == "/sandbox/requests")
        return reply.send(listing(requests_));
    if (request.path == "/sandbox/sales")
        return reply.send(keyedSales(*shop_));
    if (request.path == "/sandbox/holds")
        return reply.send(Response::raw(200, heldOrderHistory(*shop_), {{"Content-Type", "text/plain"}}));
    if (request.path == "/sandbox/waiting")
        return reply.send(Response::raw(200, QByteArray::number(waiting())));
    if (request.path == "/sandbox/repriced")
        return reply.send(Response::raw(200, repriced_, {{"Content-Type", "text/plain"}}));
    if (reprices_ > 0 && request.method == "POST" && request.path.endsWith("/transactions/create"))
        reprice(request);

    requests_.push_back(request);
    if (requests_.size() > 4000)
        requests_.pop_front();

    const auto fault = takeFault(request.path);
    if (!fault) {
        Response response = router_->handle(request);
        if (tamper)
            tamper(request, response);
        return reply.send(response);
    }
    switch (fault->kind) {
    case Fault::Kind::down: return reply.drop();
    case Fault::Kind::answer: return reply.send(*fault->response);
    case Fault::Kind::cutShort: return reply.sendCutShort(router_->handle(request));
    case Fault::Kind::hold: waiting_.emplace_back(reply, router_->handle(request)); return;
    case Fault::Kind::silent: waiting_.emplace_back(reply); return;
    case Fault::Kind::dropAfterCommit: router_->handle(request); return reply.drop();
    case Fault::Kind::answerAfterWork: router_->handle(request); return reply.send(*fault->response);
    case Fault::Kind::slow:
        const auto entry = waiting_.emplace(waiting_.end(), reply);
        entry->timer.start(fault->delay, [this, entry, request] {
            entry->reply.send(router_->handle(request));
            waiting_.erase(entry);
        });
    }
}

Response Sandbox::control(const Request& request)
{
    const QString command = request.path.section(u'/', 2);
    const QString path = request.query.value("path");
    const int code = request.query.value("code", "503").toInt();
    const QMap<QString, Fault> faults{
        {"down", Fault::down(path)},
        {"slow", Fault::slow(Duration(request.query.value("ms", "5000").toInt()), path)},
        {"status",
         request.query.value("after") == "1" ? Fault::statusAfterWork(path, code) : Fault::status(path, code)},
        {"drop", Fault::dropAfterCommit(path)},
        {"cut", Fault::cutShort(path)},
        {"hold", Fault::hold(path)},
        {"silent", Fault::silent(path)},
    };
    if (command == "up") {
        recover();
        shop_->refusals = {};
        reprices_ = 0;
    } else if (command == "refuse") {
        shop_->refusals = {.every = std::max(1, request.query.value("every", "2").toInt()),
                           .batches = request.query.value("times", "1").toInt(),
                           .retryable = request.query.value("retryable") == "1"};
    } else if (command == "reprice") {
        reprices_ = request.query.value("times", "1").toInt();
        repriceBy_ = Decimal::parse(request.query.value("by", "500")).value_or(500);
    } else if (command == "underpaid") {
        shop_->refuseUnderpaid = request.query.value("refuse", "1") != "0";
    } else if (command == "repeat") {
        shop_->refuseRepeats = request.query.value("code", "409").toInt();
        shop_->repeatPath = path;
    } else if (command == "held-orders") {
        shop_->holdAnswers = {.namesOrder = request.query.value("details", "1") != "0",
                              .refuseRepeats = request.query.value("repeat", "0").toInt()};
    } else if (faults.contains(command)) {
        Fault fault = *faults.find(command);
        fault.times = request.query.value("times", "-1").toInt();
        inject(fault);
    } else {
        return {{{"message", "Unknown command."}}, 404};
    }
    shop_->print("Service: " + command);
    return Json{{"status", true}};
}

} // namespace dg::sandbox
