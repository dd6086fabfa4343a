#pragma once

#include <exception>
#include <optional>
#include <utility>

namespace orvane {

// An asynchronous value: loading, data, or an error with the error object. A reload keeps the
// previous data visible while loading.
template <typename T>
class AsyncValue {
public:
    enum class State { loading, data, error };

    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value) {
        AsyncValue v;
        v.state_ = State::data;
        v.value_ = std::move(value);
        return v;
    }
    static AsyncValue error(std::exception_ptr error) {
        AsyncValue v;
        v.state_ = State::error;
        v.error_ = std::move(error);
        return v;
    }

    State state() const { return state_; }
    bool isLoading() const { return state_ == State::loading; }
    bool hasValue() const { return value_.has_value(); }
    bool hasError() const { return state_ == State::error; }
    const std::optional<T> &value() const { return value_; }
    std::exception_ptr errorObject() const { return error_; }

    // Loading again, keeping the last data.
    AsyncValue reloading() const {
        AsyncValue v = *this;
        v.state_ = State::loading;
        v.error_ = nullptr;
        return v;
    }

private:
    State state_ = State::loading;
    std::optional<T> value_;
    std::exception_ptr error_;
};

} // namespace orvane
