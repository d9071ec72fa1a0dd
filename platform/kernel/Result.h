// Result.h - the outcome of a recoverable operation of the platform layer:
// either a value or an error with a message for the user or the log.
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// What went wrong. line is the line of a text input at fault (a script or a
// profile), 0 when the error has no line.
struct Error {
    std::string message;
    int line = 0;
};

// A value of type T, or an Error. Asking for the value of a failed result is
// a programmer error.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    static Result failure(std::string message, int line = 0) {
        return Result(Error{std::move(message), line});
    }

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok() && "value() of a failed Result");
        return std::get<T>(m_state);
    }
    const T& value() const& {
        assert(ok() && "value() of a failed Result");
        return std::get<T>(m_state);
    }
    T&& value() && {
        assert(ok() && "value() of a failed Result");
        return std::get<T>(std::move(m_state));
    }
    T value_or(T fallback) const { return ok() ? std::get<T>(m_state) : std::move(fallback); }

    const Error& error() const {
        assert(!ok() && "error() of a successful Result");
        return std::get<Error>(m_state);
    }
    // The error's message, or an empty text when the result holds a value.
    std::string message() const { return ok() ? std::string() : std::get<Error>(m_state).message; }

private:
    std::variant<T, Error> m_state;
};

// The outcome of an operation that yields no value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : m_error(std::move(error)) {}

    static Status success() { return Status(); }
    static Status failure(std::string message, int line = 0) {
        return Status(Error{std::move(message), line});
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        assert(!ok() && "error() of a successful Status");
        return *m_error;
    }
    std::string message() const { return ok() ? std::string() : m_error->message; }

private:
    std::optional<Error> m_error;
};
