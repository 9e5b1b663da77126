#pragma once

#include "platform/PerRun.h"

#include <map>
#include <string>

/// Small texts that belong to the installation and not to the save, such as the language. They are kept in the data
/// folder, and written at every change.
class Preferences : public PerRun<Preferences>
{
public:
    Preferences();

    bool Has(const std::string& key) const { return values.contains(key); }
    std::string Get(const std::string& key, const std::string& fallback = {}) const;
    void Set(const std::string& key, const std::string& value);

private:
    std::map<std::string, std::string> values;
};
