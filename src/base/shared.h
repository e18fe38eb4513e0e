#pragma once

#include <memory>

namespace dg {

/// Base of controllers, repositories and services. A coroutine of such an object keeps it alive and runs to its end.
class Shared : public std::enable_shared_from_this<Shared> {
public:
    Shared() = default;
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    virtual ~Shared() = default;
};

/// The owning pointer of an object that is known to have one.
template <class T>
std::shared_ptr<T> share(T* object)
{
    return {object->shared_from_this(), object};
}

} // namespace dg
