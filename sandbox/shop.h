#pragma once

#include "base/clock.h"
#include "sandbox/seed/grocery.h"
#include "sandbox/state/store.h"

namespace dg::sandbox {

struct SandboxOptions;

constexpr const char* demoEmail = "demo@dagangora.test";
constexpr const char* demoPassword = "demo12345";

struct Account {
    QString id;
    QString name;
    QString email;
    QString phone;
    QString password;
    QString business;
    bool verified = true;
    QStringList tokens;
};

/// Everything that the sandbox remembers.
struct Shop {
    QDateTime now() const { return fixedNow ? fixedNow->toLocalTime() : Clock::now(); }
    QString newId(const QString& prefix) { return prefix + u'-' + QString::number(++lastId); }
    /// A new token of the account.
    QString signIn(Account& account);
    /// Makes a one-time code for that purpose, such as "confirm sari@example.test", and prints it.
    void sendCode(const QString& purpose, int digits = 6);
    /// Refuses, as an error of that field, any code but the last one sent for the purpose.
    void checkCode(const QString& purpose, const QString& code, std::string_view field) const;

    /// Refuses a repeated key with this status instead of replaying its sale, on the requests whose path contains
    /// `repeatPath`, as a service may. 0 replays.
    int refuseRepeats = 0;
    QString repeatPath;
    /// Refuses an online sale paid below its total, as the service does. A sale sold offline is recorded as it was
    /// paid either way, since its money has changed hands.
    bool refuseUnderpaid = true;
    /// How a held order is answered where a service may answer either way.
    struct HoldAnswers {
        /// With the order that it holds ("details"), or with its status and message alone.
        bool namesOrder = true;
        /// Refuses a repeated hold key with this status; 0 answers it again.
        int refuseRepeats = 0;
    } holdAnswers;
    /// In the next `batches` offline batches, the first sale and every `every`th after it is refused alone, the
    /// others are taken.
    struct Refusals {
        int every = 1;
        int batches = 0;
        bool retryable = false;
    } refusals;

    std::optional<QDateTime> fixedNow;
    std::function<void(const QString&)> print;
    QString origin;
    int lastId = 1000;
    QHash<QString, QString> codes;
    std::deque<Account> accounts;
    std::deque<Store> stores;
};

/// The demo grocery.
std::unique_ptr<Shop> openShop(const SandboxOptions& options);

} // namespace dg::sandbox
