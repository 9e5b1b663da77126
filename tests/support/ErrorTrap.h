#pragma once

#include "platform/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A test that fails on any logged error that it does not take.
class ErrorTrap : public testing::Test
{
protected:
    ~ErrorTrap() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    Log::Capture capture{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    }};
};
