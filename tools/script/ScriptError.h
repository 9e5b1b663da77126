#pragma once

#include <stdexcept>

/// A step of a scripted run that did not work out.
class ScriptError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
