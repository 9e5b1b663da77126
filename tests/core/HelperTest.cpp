/*
 * Checks the number helpers against tables of input and expected output: amounts, prices and
 * durations as text, comparison of amounts, weighted draws, shuffling and plane geometry. Most
 * checks are exact. The random helpers are judged over many draws instead, and vectors by their
 * distance from the expected point. Text depends on the current language, so the tests that switch
 * it do so before they format.
 */
#include "core/math/Helper.h"

#include "core/config/Constant.h"
#include "engine/text/Localization.h"
#include "platform/DateTime.h"
#include "support/EngineTest.h"

using HelperTest = EngineTest;

TEST_F(HelperTest, ShowsAmounts)
{
    // Below 1000 an amount is rounded up, so 0.2 gives 1, but 5.0000000001 still gives 5. From
    // 1000 on it is cut, so 1999 gives 1.9k. One decimal is kept up to 100 of a unit, or up to 10
    // from aa on, hence 12.3k but 12aa. After T the suffixes count in letter pairs: 2.55e93 is 31
    // thousands, 26 past aa, which is ba. Not-a-number shows as 0 and infinity as the largest
    // amount.
    const std::pair<double, std::string> cases[] = {
        {-5, "0"},           {0, "0"},           {0.2, "1"},
        {5.0000000001, "5"}, {999.2, "1000"},    {1000, "1.0k"},
        {1234, "1.2k"},      {1999, "1.9k"},     {12345, "12.3k"},
        {99999, "99.9k"},    {100000, "100.0k"}, {100100, "100k"},
        {123456, "123k"},    {999999, "999k"},   {1e6, "1.0M"},
        {1234567, "1.2M"},   {1e9, "1.0B"},      {1e12, "1.0T"},
        {1e15, "1.0aa"},     {1e16, "10.0aa"},   {1.2e16, "12aa"},
        {1.234e17, "123aa"}, {1e18, "1.0ab"},    {2.55e93, "2.5ba"},
        {1.7e308, "170dt"},  {NAN, "0"},         {INFINITY, Helper::Show(Constant::Max)}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Helper::Show(value), text) << value;
}

TEST_F(HelperTest, ShowsAmountsAndPricesWithTheDecimalMarkOfThePlayersLanguage)
{
    // Spanish and German write alike; the suffixes are the same in every language.
    const std::tuple<double, const char*, const char*> amounts[] = {
        {-5, "0", "0"},           {0, "0", "0"},
        {999.2, "1000", "1000"},  {1000, "1.0k", "1,0k"},
        {1999, "1.9k", "1,9k"},   {100000, "100.0k", "100,0k"},
        {123456, "123k", "123k"}, {1234567, "1.2M", "1,2M"},
        {1e12, "1.0T", "1,0T"},   {1e16, "10.0aa", "10,0aa"},
        {1.2e16, "12aa", "12aa"}, {2.55e93, "2.5ba", "2,5ba"}};
    const std::tuple<double, const char*, const char*> prices[] = {{5, "5", "5"},
                                                                   {0.99, "0.99", "0,99"},
                                                                   {1234.5, "1,234.50", "1.234,50"},
                                                                   {5e9, "5,000,000,000", "5.000.000.000"}};
    for (const char* language : {"English", "Spanish", "German"})
    {
        Localization::S()->SetLanguage(language);
        // Compares the characters; two plain pointers would compare addresses.
        const bool isEnglish = language == std::string_view("English");
        for (const auto& [value, english, other] : amounts)
            EXPECT_EQ(Helper::Show(value), isEnglish ? english : other) << value << " in " << language;
        for (const auto& [price, english, other] : prices)
            EXPECT_EQ(Helper::PriceShow(price), isEnglish ? english : other) << price << " in " << language;
    }
}

TEST_F(HelperTest, ShowsDurations)
{
    // 93784 is 86400 + 7200 + 180 + 4. The countdown skips units that are zero and leaves out the
    // seconds once there are days; its space after d, h and m stays even at the end. Less than a
    // second, or a negative span, gives an empty countdown but a clock of 00:00.
    const std::tuple<double, std::string, std::string> cases[] = {{93784, "1d 2h 3m ", "1:02:03:04"},
                                                                  {86707, "1d 5m ", "1:05:07"},
                                                                  {7205, "2h 5s", "02:00:05"},
                                                                  {180, "3m ", "03:00"},
                                                                  {45, "45s", "00:45"},
                                                                  {0.5, "", "00:00"},
                                                                  {-70, "", "00:00"}};
    for (const auto& [seconds, countdown, clock] : cases)
    {
        EXPECT_EQ(Helper::Show(TimeSpan::FromSeconds(seconds)), countdown);
        EXPECT_EQ(Helper::ShowTime(TimeSpan::FromSeconds(seconds)), clock);
    }
    Localization::S()->SetLanguage("German");
    EXPECT_EQ(Helper::Show(TimeSpan::FromSeconds(93784)), "1T 2h 3min ");
}

TEST_F(HelperTest, ShowsPrices)
{
    const std::pair<double, std::string> cases[] = {
        {5, "5"}, {1234, "1,234"}, {1234.5, "1,234.50"}, {0.99, "0.99"}, {5e9, "5,000,000,000"}};
    for (const auto& [price, text] : cases)
        EXPECT_EQ(Helper::PriceShow(price), text);
}

TEST_F(HelperTest, ComparesSmallAmountsAsTheyAreShown)
{
    // Below 1000 both sides are rounded up first, so 999.2 pays for 999.9 because both show as
    // 1000. A price of 1000 or more is compared as it is: 999.9 falls short of 1000, and 1500.5 of
    // 1500.7.
    const std::tuple<double, double, bool> cases[] = {{999.2, 999.9, true}, {999.9, 1000, false},
                                                      {1000, 1000, true},   {0.1, 1, true},
                                                      {0, 0.1, false},      {1500.5, 1500.7, false}};
    for (const auto& [balance, price, affordable] : cases)
        EXPECT_EQ(Helper::Compare(balance, price), affordable) << balance << " against " << price;
}

TEST_F(HelperTest, DrawsByWeightAndGivesTheRemainderToTheFirst)
{
    const std::vector<float> sums = Helper::RateNormalized(std::vector{0.2f, 0.0f, 0.3f, 0.4f});
    constexpr int draws = 20000;
    std::vector<double> shares(sums.size());
    for (int i = 0; i < draws; ++i)
        shares.at(Helper::RandomIndexRate(sums)) += 1.0 / draws;
    // The weights add up to 0.9, and the missing 0.1 raises the first from 0.2 to 0.3. With 20000
    // draws the standard deviation of a share is at most about 0.0035, so 0.015 leaves room for
    // chance.
    EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(0.015), {0.3, 0.0, 0.3, 0.4}));
    EXPECT_EQ(Helper::RandomIndexRate({}), 0);
    EXPECT_EQ(Helper::RandomValue(std::vector<int>()), 0);
}

TEST_F(HelperTest, ShufflesIntoEveryOrder)
{
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i)
    {
        std::vector list{1, 2, 3};
        Helper::Shuffle(list);
        orders.insert(list);
    }
    // Three items have 3! = 6 orders. Under a fair shuffle, the chance that 100 tries miss one is
    // below one in a million.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(HelperTest, KnowsPlaneGeometry)
{
    // The longer axis becomes 1 or -1: (2, -4) is divided by 4. A parabola from (0, 0) to (2, 0)
    // with height 1 peaks at (1, 1) half way, and a progress of 2 is held at the end point.
    const std::pair<Vec2, Vec2> cases[] = {{Helper::MaxNormalized({0.05f, 0.02f}), {1, 0.2f}},
                                           {Helper::MaxNormalized({2, -4}), {0.5f, -1}},
                                           {Vorn::Math::Parabola::ParabolaX({}, {2, 0}, 1, 0.5f), {1, 1}},
                                           {Vorn::Math::Parabola::ParabolaX({}, {2, 0}, 1, 2), {2, 0}},
                                           {Vorn::Math::Parabola::ParabolaY({}, {0, 2}, 1, 0.5f), {1, 1}}};
    for (const auto& [found, expected] : cases)
        EXPECT_LT(Distance(found, expected), 1e-5f) << expected.x << "," << expected.y;
    EXPECT_FLOAT_EQ(Helper::AngleTo({}, {0, -1}), -90);
}
