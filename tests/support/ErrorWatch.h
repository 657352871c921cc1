#pragma once

#include <string>
#include <vector>

/// Listens to the log. Any error that the test has not taken by the end fails it.
class ErrorWatch {
public:
    ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    /// The errors since the last call, which the test thereby expects.
    std::vector<std::string> take();

private:
    std::vector<std::string> _errors;
};
