#pragma once

#include <stdexcept>
#include <string>

namespace Tamberlis {

/// The root of every failure that the app raises; thrown as it is, the general failure.
struct Failure : std::runtime_error {
    explicit Failure(const std::string& message = "") : std::runtime_error(message) {}
};

struct NullReference : Failure {
    explicit NullReference(const std::string& message = "A missing object was used.") : Failure(message) {}
};

struct InvalidCast : Failure {
    explicit InvalidCast(const std::string& message = "The value is of another type.") : Failure(message) {}
};

struct InvalidOperation : Failure {
    explicit InvalidOperation(const std::string& message = "The operation is not valid now.") : Failure(message) {}
};

struct ObjectDisposed : InvalidOperation {
    explicit ObjectDisposed(const std::string& name) : InvalidOperation("Cannot use a disposed object: " + name) {}
};

struct NotSupported : Failure {
    explicit NotSupported(const std::string& message = "The operation is not supported.") : Failure(message) {}
};

struct KeyNotFound : Failure {
    explicit KeyNotFound(const std::string& key = "") : Failure("Key not found: " + key), Key(key) {}
    std::string Key;
};

struct ArgumentError : Failure {
    using Failure::Failure;
};

struct ArgumentNull : ArgumentError {
    explicit ArgumentNull(const std::string& name) : ArgumentError("Argument is missing: " + name), Name(name) {}
    std::string Name;
};

struct ArgumentOutOfRange : ArgumentError {
    explicit ArgumentOutOfRange(const std::string& name)
        : ArgumentError("Argument is out of range: " + name), Name(name) {}
    ArgumentOutOfRange(const std::string& name, const std::string& message) : ArgumentError(message), Name(name) {}
    std::string Name;
};

struct IndexOutOfRange : Failure {
    explicit IndexOutOfRange(const std::string& message = "The index is out of range.") : Failure(message) {}
};

/// A text does not have the form that its reader expects.
struct FormatError : Failure {
    using Failure::Failure;
};

struct OverflowError : Failure {
    explicit OverflowError(const std::string& message = "The value does not fit its type.") : Failure(message) {}
};

/// The bytes of a file contradict its format.
struct InvalidData : Failure {
    using Failure::Failure;
};

/// A file could not be found, read or written.
struct IOError : Failure {
    using Failure::Failure;
};

/// Ends a task that was cancelled. It is never reported as an error.
struct OperationCanceled : Failure {
    OperationCanceled() : Failure("The operation was canceled.") {}
};

} // namespace Tamberlis
