// The framework's user exception: raised by device and file operations, caught by exactly this type.
#pragma once

#include <exception>

namespace fw {

class UserException : public std::exception {
public:
    const char* what() const noexcept override { return "user exception"; }
};

[[noreturn]] inline void ThrowUserException()
{
    throw UserException();
}

} // namespace fw
