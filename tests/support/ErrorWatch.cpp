/*
 * Collects the messages logged as errors and reports those not taken as test failures on
 * destruction. The sink captures this, so the destructor removes it before the list goes.
 */
#include "support/ErrorWatch.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <utility>

using namespace engine;

ErrorWatch::ErrorWatch() {
    setLogSink([this](LogPriority priority, const std::string& message) {
        if (priority == LogPriority::Error)
            _errors.push_back(message);
    });
}

ErrorWatch::~ErrorWatch() {
    setLogSink(nullptr);
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged an error: " << error;
}

std::vector<std::string> ErrorWatch::take() {
    return std::exchange(_errors, {});
}
