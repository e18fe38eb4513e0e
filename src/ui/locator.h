#pragma once

#include <memory>
#include <typeindex>

namespace dg {

/// The long-lived services, each under its interface type.
class Locator {
public:
    static void put(std::type_index type, std::shared_ptr<void> service);
    static std::shared_ptr<void> tryFind(std::type_index type);
    /// Throws `std::logic_error` for a type that was never registered.
    static std::shared_ptr<void> find(std::type_index type);
    /// Lets go of every service, the last one first.
    static void clear();
};

template <class Interface>
std::shared_ptr<Interface> put(std::type_identity_t<std::shared_ptr<Interface>> service)
{
    Locator::put(typeid(Interface), service);
    return service;
}

template <class Interface>
std::shared_ptr<Interface> find()
{
    return std::static_pointer_cast<Interface>(Locator::find(typeid(Interface)));
}

template <class Interface>
std::shared_ptr<Interface> tryFind()
{
    return std::static_pointer_cast<Interface>(Locator::tryFind(typeid(Interface)));
}

} // namespace dg
