#include "database/DatabaseManager.h"
#include "platform/JsonMapping.h"
#include "platform/SaveStore.h"
#include "playerdata/cloud/UserDataCloud.h"
#include "playerdata/DatasaveManager.h"
#include "script/Staging.h"
#include "support/CutFolder.h"
#include "support/GameTest.h"

namespace
{
class RestoreCutTest : public GameTest
{
protected:
    RestoreCutTest() : GameTest(WithCutFolder(DefaultSetup())) {}

    static DatasaveManager& Save() { return *DataManager::Save; }
    static CutFolder& Folder() { return static_cast<CutFolder&>(*DataFolder::S()); }

    /// Plays into the level with everything bought and the floor staffed, and gives its files as a copy.
    UserDataCloud PlayInto(std::string_view level, int cloudVersion)
    {
        game.StartAt(level);
        Staging::BuyEverything(3);
        Staging::HireFullStaff();
        Save().User()->CloudVersion = cloudVersion;
        for (const IDataSave* record : Save().Records())
            record->Save();
        SaveStore::S()->Flush();
        return DatasaveManager::GetNewUserDataCloud();
    }

    /// Puts the copy's files in place, as a launch finds them, and nothing else.
    void Lay(const UserDataCloud& files)
    {
        const Json texts = ToJson(files);
        for (const auto& [key, text] : texts.AsObject())
            if (text.AsString().empty())
                DataFolder::S()->Remove("Save/" + key);
            else
                SaveStore::S()->Write(key, Json::Parse(text.AsString()));
        SaveStore::S()->Flush();
        for (int set = 1; set <= 3; ++set)
            DataFolder::S()->Remove(fmt::format("Save.replaced-{}", set));
        game.Relaunch();
        game.Frames(2);
    }

    /// What the player would notice of a save: where they are, with what, and who works on which station.
    static std::string Seen()
    {
        const UserSave& user = *Save().User();
        std::string seen =
            fmt::format("Zone{}_{} v{} coins {} diamonds {} staff {}", user.Zone, user.Level, user.CloudVersion,
                        user.Currency.Get(CurrencyType::Coin), user.Currency.Get(CurrencyType::Diamond),
                        Save().Human()->CountHuman(HumanType::Staff));
        for (const auto& [id, station] : Save().Machine()->Dictionary)
            seen += fmt::format(" {}:{}{}", id, station->Level, station->IsOpen ? "" : "shut");
        return seen + fmt::format(" upgrades {}", std::ranges::count(Save().Upgrade()->Bought, true));
    }

    /// Where the user record kept aside stands.
    static std::string Kept(const std::string& text)
    {
        if (text.empty())
            return "nothing";
        const Json user = Json::Parse(text);
        return fmt::format("Zone{}_{} v{}", user["Zone"].AsInteger(), user["Level"].AsInteger(),
                           user["CloudVersion"].AsInteger());
    }
};
} // namespace

// A kill anywhere in a restore: the next launch finds the player wholly in the copy, with their own save kept aside
// once, or wholly in their own save with nothing kept.
TEST_F(RestoreCutTest, ARestoreCutShortAnywhereIsFinishedAtTheNextLaunch)
{
    game.Frames(2);
    const UserDataCloud copy = PlayInto("Zone1_2", 7);
    Lay(copy);
    const std::string copied = Seen();
    const UserDataCloud own = PlayInto("Zone0_3", 2);
    Lay(own);
    const std::string kept = Kept(own.User);
    const std::string mine = Seen();
    ASSERT_NE(copied, mine);

    int finished = 0;
    for (int cut = 0;; ++cut)
    {
        SCOPED_TRACE(cut);
        Folder().CutAfter(cut);
        ASSERT_TRUE(Save().OverwriteCurrentUserData(copy));
        game.Relaunch();
        const bool whole = Folder().Dropped() == 0;
        Folder().Heal();
        game.Frames(2);

        const std::string seen = Seen();
        if (seen == copied)
        {
            ++finished;
            EXPECT_EQ(Kept(DataFolder::S()->Read("Save.replaced-1/User").value_or("")), kept)
                << "the player's own save is kept aside";
        }
        else
            EXPECT_EQ(seen, mine) << "a restore is never half made";
        EXPECT_FALSE(DataFolder::S()->Exists("Save.replaced-2")) << "finishing makes no second set";
        if (whole || HasFailure())
            break;
        Lay(own);
    }
    EXPECT_GT(finished, 1);
}
