#pragma once

#include "platform/services/AnalyticsService.h"

class Json;

/// Analytics that stay on the machine: events and crash-report tags are JSON lines in the data folder, and an optional
/// remote-config.json there stands in for the server's values.
class LocalAnalytics : public AnalyticsService
{
public:
    static constexpr const char* file = "analytics.jsonl";
    /// A file that would outgrow this replaces the previous one, and a new one begins.
    static constexpr std::size_t largestFile = 512 << 10;

    void CheckDependencies(std::function<void(const std::string& problem)> answer) override { answer({}); }
    void EnableCollection() override { collecting = true; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    void SetDefaults(Values defaults) override { values = std::move(defaults); }
    void Fetch(std::function<void(bool succeeded)> answer) override { answer(ReadOverlay()); }
    std::string Value(const std::string& key) const override;

    void SetCrashKey(const std::string& key, const std::string& value) override;
    void SetCrashUser(const std::string& userId) override;

private:
    bool ReadOverlay();
    void Write(Json line);

    Values values;
    bool collecting = false;
};
