#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

/// A named value of an analytics event.
struct AnalyticsParameter
{
    std::string name;
    std::variant<std::string, double> value;
};

/// Analytics events, remote configuration and crash reports. Answers come on the main thread.
class AnalyticsService
{
public:
    using Values = std::map<std::string, std::string>;

    virtual ~AnalyticsService() = default;

    /// Answers with what is missing; empty when the service can run.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> answer) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

    virtual void SetDefaults(Values defaults) = 0;
    /// Fetches the server's values anew and, when that succeeds, activates them.
    virtual void Fetch(std::function<void(bool succeeded)> answer) = 0;
    /// The active value, else the default.
    virtual std::string Value(const std::string& key) const = 0;

    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
    virtual void SetCrashUser(const std::string& userId) = 0;
};
