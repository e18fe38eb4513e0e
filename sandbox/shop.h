#pragma once

#include "base/clock.h"
#include "base/json.h"

#include <any>
#include <deque>
#include <map>
#include <typeindex>

namespace dg::sandbox {

struct SandboxOptions;
struct Shop;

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

struct Store {
    // Every store stands on the same spot, where a development build places the device.
    static constexpr double latitude = -6.9175;
    static constexpr double longitude = 107.6191;
    static constexpr int radius = 100;

    QString id;
    QString ownerId;
    QString name;
    QString email;
    QString phone;
    QString address;
    bool isDefault = false;

    /// State that only one group of endpoints knows, made as `Book(shop, store)` on first use.
    template <class Book>
    Book& book(Shop& shop)
    {
        std::any& slot = books[typeid(Book)];
        if (!slot.has_value())
            slot.emplace<Book>(shop, *this);
        return std::any_cast<Book&>(slot);
    }

    std::map<std::type_index, std::any> books;
};

/// Everything that the sandbox remembers.
struct Shop {
    QDateTime now() const { return fixedNow ? fixedNow->toLocalTime() : Clock::now(); }
    QString newId(const QString& prefix) { return prefix + u'-' + QString::number(++lastId); }
    /// A new token of the account.
    QString signIn(Account& account);

    std::optional<QDateTime> fixedNow;
    std::function<void(const QString&)> print;
    QString origin;
    int lastId = 1000;
    std::deque<Account> accounts;
    std::deque<Store> stores;
};

/// The demo grocery.
std::unique_ptr<Shop> openShop(const SandboxOptions& options);

} // namespace dg::sandbox
