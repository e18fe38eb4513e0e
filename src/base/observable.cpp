#include "base/observable.h"

#include "base/event_loop.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <map>

namespace dg {

class Watcher;

namespace {

// Guarded, since an effect may bring about the end of its own watcher and then read on.
QPointer<Watcher> running;
quint64 lastSerial = 0;
// The oldest runs first: it may rebuild a part of the screen, and so end younger ones that would read what is gone.
std::map<quint64, Watcher*> due;

} // namespace

class Watcher final : public QObject {
public:
    Watcher(QObject* owner, std::function<void()> effect)
        : QObject(owner), effect_(std::make_shared<std::function<void()>>(std::move(effect)))
    {}

    ~Watcher() override { due.erase(serial_); }

    void run()
    {
        // A new trigger lets go of everything that the last run read.
        trigger.reset();
        const auto effect = effect_; // it may delete its owner, and with it this watcher
        const QScopedValueRollback scope(running, QPointer(this));
        (*effect)();
    }

    void schedule()
    {
        if (due.empty())
            post(QCoreApplication::instance(), runDue);
        due.emplace(serial_, this);
    }

    std::shared_ptr<std::function<void()>> trigger;

private:
    static void runDue()
    {
        while (!due.empty())
            due.extract(due.begin()).mapped()->run();
    }

    std::shared_ptr<std::function<void()>> effect_;
    quint64 serial_ = ++lastSerial;
};

Subscription Notifier::listen(std::function<void()> listener) const
{
    auto held = std::make_shared<std::function<void()>>(std::move(listener));
    attach(held);
    return held;
}

void Notifier::track() const
{
    if (!running)
        return;
    if (!running->trigger)
        running->trigger = std::make_shared<std::function<void()>>([watcher = running.data()] { watcher->schedule(); });
    if (listeners_.empty() || listeners_.back().lock() != running->trigger)
        attach(running->trigger);
}

void Notifier::attach(Listener listener) const
{
    if (listeners_.size() == listeners_.capacity())
        std::erase_if(listeners_, [](const Listener& old) { return old.expired(); });
    listeners_.push_back(std::move(listener));
}

void Notifier::notify() const
{
    const Untracked untracked;
    // A copy, because a listener may subscribe, unsubscribe or delete this notifier.
    for (const Listener& listener : std::vector(listeners_)) {
        if (const auto alive = listener.lock())
            (*alive)();
    }
}

void watch(QObject* owner, std::function<void()> effect)
{
    const QPointer watcher = new Watcher(owner, std::move(effect));
    watcher->run();
    // Constants are watched as readily as observables, and need no watcher after their one run.
    if (watcher && !watcher->trigger)
        delete watcher;
}

void unwatch(QObject* owner)
{
    for (QObject* child : QObjectList(owner->children())) {
        if (typeid(*child) == typeid(Watcher))
            delete child;
        else
            unwatch(child);
    }
}

Untracked::Untracked() : paused_(std::exchange(running, nullptr).data()) {}

Untracked::~Untracked()
{
    running = static_cast<Watcher*>(paused_.data());
}

} // namespace dg
