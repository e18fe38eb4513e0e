#include "base/observable.h"

#include "base/event_loop.h"

#include <QScopedValueRollback>

namespace dg {
namespace {

Watcher* running = nullptr;

} // namespace

class Watcher final : public QObject {
public:
    Watcher(QObject* owner, std::function<void()> effect)
        : QObject(owner), effect_(std::make_shared<std::function<void()>>(std::move(effect)))
    {}

    ~Watcher() override
    {
        if (running == this)
            running = nullptr;
    }

    void run()
    {
        // A new trigger lets go of everything that the last run read.
        trigger.reset();
        scheduled_ = false;
        const auto effect = effect_; // it may delete its owner, and with it this watcher
        const QScopedValueRollback scope(running, this);
        (*effect)();
    }

    void schedule()
    {
        if (!std::exchange(scheduled_, true))
            post(this, [this] { run(); });
    }

    std::shared_ptr<std::function<void()>> trigger;

private:
    std::shared_ptr<std::function<void()>> effect_;
    bool scheduled_ = false;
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
        running->trigger = std::make_shared<std::function<void()>>([watcher = running] { watcher->schedule(); });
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

Untracked::Untracked() : paused_(std::exchange(running, nullptr)) {}

Untracked::~Untracked()
{
    running = paused_;
}

} // namespace dg
