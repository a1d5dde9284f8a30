#pragma once
// The one result and error vocabulary of every library: readers, writers and
// file helpers never throw on bad input; they return a value or an Error
// naming the field at fault and the kind of trouble.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace gw::core {

// What kind of trouble an Error reports, for telling a user in plain words
// (language/file_error_text.h); the field and reason keep the detail.
enum class ErrorKind {
    Damaged,        // the content breaks its format's rules (what an unmarked error is)
    CutShort,       // the data ends before its format says it does; an empty file too
    NotAPicture,    // no format this program reads
    Unsupported,    // a variant of a known format this program does not read
    TooLarge,       // beyond what this program reads: the file's or the picture's size
    NotFound,       // no such file or folder
    NoPermission,   // the system refused access, a read-only disk included
    NotAFile,       // a folder, device, pipe or socket where a file was meant
    NoSpace,        // the disk or the user's quota is full
    SystemFailure,  // any other failure of the system or of this program
};

struct Error {
    std::string field;   // the structure or field at fault, e.g. "image offset"; may be empty
    std::string reason;  // what is wrong with it, in plain words
    ErrorKind kind = ErrorKind::Damaged;
    // The type of file the bytes turned out to be ("PNG", "ICO", ...), when
    // known; DecodePicture fills it in.
    std::string fileType;

    // "field: reason", or the reason alone when no field is named.
    std::string message() const { return field.empty() ? reason : field + ": " + reason; }
};

inline Error MakeError(ErrorKind kind, std::string field, std::string reason) {
    Error error;
    error.field = std::move(field);
    error.reason = std::move(reason);
    error.kind = kind;
    return error;
}
inline Error MakeError(std::string field, std::string reason) {
    return MakeError(ErrorKind::Damaged, std::move(field), std::move(reason));
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only valid when ok().
    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Only valid when !ok().
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

// Success or an Error, for operations without a value.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }

private:
    std::optional<Error> error_;
};

}  // namespace gw::core
