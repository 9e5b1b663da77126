/*
 * Checks date texts, the limits of date arithmetic and the trusted time of the clock. The clock
 * test depends on its order: one clock writes the anchor file, the test shifts the times in it,
 * and a second clock is then built over the result.
 */
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/PerRun.h"
#include "platform/SystemClock.h"

#include <gtest/gtest.h>

TEST(DateTimeTest, ReadsAndPrintsIso)
{
    // Offsets are taken off to reach UTC, so 00:30 at +01:00 is 23:30 of the day before. Digits
    // past the seventh are cut, not rounded, as a tick is 100 nanoseconds.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00.0000000"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999Z"},
        {"2024-02-29", "2024-02-29T00:00:00.0000000Z"},
        {"2025-03-01T00:30:00.123456789+01:00", "2025-02-28T23:30:00.1234567Z"},
        {"2025-12-31T22:00-02:30", "2026-01-01T00:30:00.0000000Z"}};
    for (const auto& [text, printed] : cases)
    {
        DateTime time;
        EXPECT_TRUE(ParseValue(text, time)) << text;
        EXPECT_EQ(time.ToIso(), printed);
    }
    DateTime time;
    for (const char* text : {"", "2025-02-29", "0000-01-01", "2025-1-01", "2025-01-01T24:00", "2025-01-01T10:00Zx"})
        EXPECT_FALSE(ParseValue(text, time)) << text;
    // Ticks count from the year 1: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
}

TEST(DateTimeTest, TruncatesDaysTowardZeroAndNeverOverflows)
{
    EXPECT_EQ(TimeSpan::FromHours(47).Days(), 1);
    EXPECT_EQ(TimeSpan::FromHours(-23).Days(), 0);
    EXPECT_EQ(DateTime::UnixEpoch().AddDays(1e300), DateTime::Max());
    EXPECT_EQ(DateTime::UnixEpoch().AddDays(-1e300), DateTime());
}

TEST(SystemClockTest, TrustedTimeIgnoresTheDeviceWithinABootAndNeverGoesBack)
{
    // Within the same boot the trusted time follows the anchor both ways. After another boot the
    // later of anchor and device wins, so -5 gives 0 and 5 stays 5.
    const struct
    {
        const char* boot;
        double anchorDays;
        double expectedDays;
    } cases[] = {{"same", -5, -5}, {"same", 5, 5}, {"next", -5, 0}, {"next", 5, 5}};
    for (const auto& [boot, anchorDays, expectedDays] : cases)
    {
        const RunScope run;
        SystemClock("same").Remember();
        // An anchor off by some days is what a later change of the device clock looks like.
        Json anchor = Json::Parse(*DataFolder::S()->Read("clock.json"));
        for (const char* member : {"bootTime", "lastSeen"})
        {
            DateTime time;
            ASSERT_TRUE(ParseValue(anchor[member].AsString(), time));
            anchor.Set(member, time.AddDays(anchorDays).ToIso());
        }
        DataFolder::S()->Write("clock.json", anchor.Dump());

        const SystemClock clock(boot);
        // The tolerance of 0.01 days, about 14 minutes, covers the time the test itself takes.
        EXPECT_NEAR((clock.Trusted() - clock.Device()).TotalDays(), expectedDays, 0.01) << boot << anchorDays;
    }
}
