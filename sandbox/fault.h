#pragma once

#include "sandbox/http_server.h"

namespace dg::sandbox {

/// A way for the sandbox to misbehave.
struct Fault {
    enum class Kind {
        down,            ///< hangs up without looking at the request
        slow,            ///< answers after `delay`
        answer,          ///< gives `response` and does nothing
        dropAfterCommit, ///< does the work and hangs up
        cutShort,        ///< does the work and sends half of the answer
        hold,            ///< does the work and keeps the answer until `Sandbox::release`
        silent,          ///< takes the request, does nothing and never answers
        answerAfterWork, ///< does the work and gives `response` in place of its answer
    };
    static constexpr int always = -1;

    Kind kind;
    /// Applies to the requests whose path contains this.
    QString path;
    int times = always;
    Duration delay{};
    std::optional<Response> response;

    static Fault down(QString path = {}) { return {Kind::down, std::move(path)}; }
    static Fault slow(Duration delay, QString path = {}) { return {Kind::slow, std::move(path), always, delay}; }
    static Fault answer(QString path, Response response)
    {
        return {Kind::answer, std::move(path), always, {}, response};
    }
    static Fault status(QString path, int status) { return answer(std::move(path), {Json::object(), status}); }
    static Fault statusAfterWork(QString path, int status)
    {
        return {Kind::answerAfterWork, std::move(path), always, {}, Response{Json::object(), status}};
    }
    static Fault dropAfterCommit(QString path) { return {Kind::dropAfterCommit, std::move(path)}; }
    static Fault cutShort(QString path) { return {Kind::cutShort, std::move(path)}; }
    static Fault hold(QString path) { return {Kind::hold, std::move(path)}; }
    static Fault silent(QString path = {}) { return {Kind::silent, std::move(path)}; }

    Fault once() const
    {
        Fault fault = *this;
        fault.times = 1;
        return fault;
    }
};

} // namespace dg::sandbox
