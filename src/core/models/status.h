#pragma once

#include <QString>

#include <optional>

namespace dg {

/// The state of a screen's load or of one request.
class Status {
public:
    Status() = default;

    static Status initial() { return {}; }
    static Status loading() { return {State::loading, {}}; }
    static Status error(QString message) { return {State::error, std::move(message)}; }
    static Status success(std::optional<QString> message = {}) { return {State::success, std::move(message)}; }

    bool isInitial() const { return state_ == State::initial; }
    bool isLoading() const { return state_ == State::loading; }
    bool isError() const { return state_ == State::error; }
    bool isSuccess() const { return state_ == State::success; }
    /// No outcome yet: initial or loading.
    bool isPending() const { return isInitial() || isLoading(); }

    /// Empty where there is none.
    QString message() const { return message_.value_or(QString()); }

    bool operator==(const Status&) const = default;

private:
    enum class State { initial, loading, error, success };

    Status(State state, std::optional<QString> message) : state_(state), message_(std::move(message)) {}

    State state_ = State::initial;
    std::optional<QString> message_;
};

} // namespace dg
