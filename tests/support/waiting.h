#pragma once

#include "base/json.h"
#include "base/task.h"
#include "core/errors/failure.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toPercentEncoding(" \"{}[]:,/").toStdString();
}
QT_END_NAMESPACE

namespace dg {

inline void PrintTo(const Decimal& value, std::ostream* out)
{
    *out << value.toString().toStdString();
}

} // namespace dg

namespace dg::test {

/// Runs the event loop until the condition holds. Throws where it never does.
void waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until no input or output is under way, but for `waiting()` requests that a server keeps back.
void waitForIdle(const std::function<int()>& waiting = [] { return 0; });

template <class T>
T await(const Task<T>& task)
{
    waitUntil([&] { return task.isDone(); });
    return task.result();
}

/// What the task fails with. Any other end fails the test.
template <class Error = Failure, class T>
Error failureOf(const Task<T>& task)
{
    try {
        await(task);
    } catch (const Error& error) {
        return error;
    }
    throw std::logic_error("the task was expected to fail");
}

inline Json operator""_js(const char* text, std::size_t size)
{
    return parseJson(QByteArrayView(text, qsizetype(size)));
}

} // namespace dg::test
