/*
 * Turns the worker's act into money, worked out from the income, a base sum and the star ratio.
 * Some skills show the sum in a popup whose callback completes them, others credit it in `Stop`,
 * and one pays by the tap. Guests and chefs are held as pooled references across waits, and
 * `Present` filters out those who have gone before they are used again.
 */
#include "specials/skills/RewardSkills.h"

#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/camera/ConfigCamera.h"
#include "core/config/GameConfig.h"
#include "engine/draw/Canvas.h"
#include "progression/host/MainGameScene.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "specials/popups/SkillPopups.h"
#include "specials/skills/SkillProps.h"

#include <climits>

namespace
{
using Crowd = std::vector<PooledRef<Human>>;

/// The seconds from a noodle's throw to its return.
constexpr float flightTime = 0.7f;

// Keeps one entry for each guest; one that is not a `Human` becomes an empty reference, which
// `Present` drops.
Crowd CrowdOf(const std::vector<ICustomer*>& guests)
{
    Crowd crowd;
    for (ICustomer* guest : guests)
        crowd.emplace_back(dynamic_cast<Human*>(guest));
    return crowd;
}

Crowd GuestsInside()
{
    return CrowdOf(DictionaryCustomer::S()->Get(true, INT_MAX));
}

/// Those who have not left meanwhile.
std::vector<Human*> Present(const Crowd& crowd)
{
    std::vector<Human*> humans(crowd.begin(), crowd.end());
    std::erase(humans, nullptr);
    return humans;
}

// Gives the effect's name for the coin currency of the moment, so there has to be an effect under
// each such name.
std::string InLevelMoney(std::string_view effect)
{
    return fmt::format("{}_{}", effect, Utils::GetCurrency(CurrencyType::Coin));
}
} // namespace

SpecialSkill0::SpecialSkill0(Worker* worker) : BaseSkill(worker, static_cast<float>(Config().ValueQuorrin)) {}

void SpecialSkill0::Play()
{
    BaseSkill::Play();
    ShowChat(true);
    StartRoutine(this, Tally());
}

Routine SpecialSkill0::Tally()
{
    co_await Seconds(Config().TimeDelayChat);
    // With an income of 100, a `value` of 3, a base of 50 and a ratio of 2, this pays (300 + 50) *
    // 2 = 700.
    const CurrencyData pay(Utils::LevelCurrency(), (Income() * value + Config().BaseQuorrin) * ratioValue);
    MainGameScene::S()->Show<UIPopupSkill>(SkillPrize{Id(), pay, {this, &BaseSkill::Complete}});
}

SpecialSkill1::SpecialSkill1(Worker* worker) : BaseSkill(worker, static_cast<float>(Config().AmountSilkSpiderMan)) {}

void SpecialSkill1::Play()
{
    BaseSkill::Play();
    handle = StartRoutine(this, Fling());
}

Crowd SpecialSkill1::Find() const
{
    const float radius = Config().RadiusSpiderMan;
    const int most = static_cast<int>(value);
    if (worker->Data()->Type != HumanType::Chef)
        return CrowdOf(DictionaryCustomer::S()->Get(worker->Position(), radius, most));

    Crowd chefs;
    // Asks for one more, because the worker may be among those found. With a `value` of 3, four
    // are fetched and he is skipped; if he is not among them, the size check still stops at three.
    for (Chef* chef : DictionaryChef::S()->Get(worker->Position(), radius, most + 1))
        if (chef != worker && static_cast<float>(chefs.size()) < value)
            chefs.emplace_back(chef);
    return chefs;
}

Routine SpecialSkill1::Fling()
{
    int threads = 0;
    // `ratioValue` is the number of rounds: 2 gives two, and 2.5 would give three. Each round
    // searches anew, so somebody who stays near is hit, and counted, again.
    for (int round = 0; static_cast<float>(round) < ratioValue; ++round)
    {
        const Crowd result = Find();
        std::vector<PooledRef<Node>> silks;
        for (Human* target : result)
        {
            silks.emplace_back(Show("SilkSpiderman", worker->GetNode()->Parent()));
            silks.back()->Get<SilkSpiderman>()->Set(worker->Content(), target->Content());
            ++threads;
        }
        co_await Seconds(flightTime);

        // Only those still here react, but all the noodles are put away.
        for (Human* target : Present(result))
            Show("EffAngry", target->GetNode());
        ShowChat(false, Present(result));
        for (PooledRef<Node>& silk : silks)
            silk.Despawn();
    }

    // The rate grows with each noodle thrown, whether or not its target stayed: five at 0.2 make
    // 1.0. If nobody was ever near, a flat rate stands in, so the pay is not just the base.
    const double rate =
        threads > 0 ? double{Config().RateSilkCurrencySpiderMan} * threads : Config().RateCurrencySpiderMan;
    const CurrencyData pay(Utils::LevelCurrency(), Config().BaseCurrencySpiderMan + Income() * rate);
    co_await Seconds(Config().TimeDelayChat);
    ClearEffects();
    MainGameScene::S()->Show<UIPopupSpider>(SkillPrize{Id(), pay, {this, &BaseSkill::Complete}});
}

void SpecialSkill1::Complete()
{
    BaseSkill::Complete();
    Stop();
}

void SpecialSkill1::Stop()
{
    BaseSkill::Stop();
    // A skill cut short during the throws pays nothing, since the popup with the prize opens only
    // at the end of `Fling`.
    handle.Stop();
}

SpecialSkill2::SpecialSkill2(Worker* worker) : BaseSkill(worker, Config().RateCurrencyBatman) {}

void SpecialSkill2::Play()
{
    BaseSkill::Play();
    ShowChat(true);
    StepAside("Skill", {this, [this] {
                            // Beside the figure, and tilted when it faces the other way, so that the money leaves
                            // the tuba's bell either way.
                            const bool mirrored = worker->Content()->Scale().x < 0;
                            Node* effect = Show(InLevelMoney("EffSkillBatman"), worker->GetNode());
                            effect->SetLocalPosition({mirrored ? -0.42f : -0.18f, 0});
                            effect->SetRotation(mirrored ? 45 : 0);
                            Exit(false);
                        }});
}

void SpecialSkill2::Stop()
{
    BaseSkill::Stop();
    ReturnToWork();
    // The credit is unconditional, so `Stop` has to run just once for each play.
    Credit((Config().BaseCurrencyBatman + Income() * value) * ratioValue);
}

SpecialSkill4::SpecialSkill4(Worker* worker) : BaseSkill(worker, Config().RateCurrencyJessica) {}

void SpecialSkill4::Play()
{
    BaseSkill::Play();
    MainGameScene::S()->Show<UIPopupJessica>(SkillPrize{Id(), {}, {this, &SpecialSkill4::MoveY}});
}

void SpecialSkill4::MoveY()
{
    Crowd guests = GuestsInside();
    // Without guests there is no average height to move the camera to, and the division below
    // would be by zero.
    if (guests.empty())
        return Skill();

    float sum = 0;
    for (const Human* guest : guests)
        sum += guest->Position().y;
    const auto count = static_cast<float>(guests.size());
    // `count` is taken before this cut, as the average covers all guests and only some of them
    // speak. At a ratio of 0.5, seven guests give 3.5, rounded to 4, while five give 2.5, rounded
    // to 2, for halves go to the even number. The minimum keeps a ratio above 1 from adding empty
    // references.
    guests.resize(std::min(guests.size(), static_cast<size_t>(std::nearbyint(Config().RatioChatJessica * count))));
    ConfigCamera::S()->MoveY(sum / count, {this, [this, speakers = guests] {
                                               Skill();
                                               ShowChat(false, Present(speakers));
                                               AudioManager::Play("Taper");
                                           }});
}

void SpecialSkill4::Skill()
{
    // Looks up the guests again, since some may have come or gone while the camera moved.
    charm = StartRoutine(this, Charm(GuestsInside()));
    DictionaryHuman::S()->StopChat();
    Exit(false);
}

// The crowd is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine SpecialSkill4::Charm(Crowd guests)
{
    for (Human* guest : Present(guests))
        Show("EffHeartJessica", guest->GetNode());
    co_await Seconds(Config().CoolDownCoinJessica);
    ClearEffects();
    for (Human* guest : Present(guests))
        Show(InLevelMoney("EffSkillJessica"), guest->GetNode());
}

void SpecialSkill4::Stop()
{
    charm.Stop();
    BaseSkill::Stop();
    DictionaryHuman::S()->ResumeChat();
    // Counts those inside at the end, not those charmed at the start. With an income of 100, a
    // `value` of 0.5, eight guests, a base of 50 and a ratio of 2, this pays (50 + 400) * 2 = 900.
    const auto guests = static_cast<double>(GuestsInside().size());
    Credit((Config().BaseCurrencyJessica + Income() * guests * value) * ratioValue);
}

SpecialSkill14::SpecialSkill14(Worker* worker) : BaseSkill(worker, Config().RateCurrencyRickKid) {}

void SpecialSkill14::Play()
{
    BaseSkill::Play();
    ShowChat(true);
    uiHand = Show("SkillRickKid", worker->Highlight()->Canvas()->GetNode())->Get<SkillRickKid>();
    // The sum for one tap, fixed here for the whole play.
    uiHand->Set((Config().BaseCurrencyRickKid + Income() * value) * ratioValue);
    Exit(false);
}

void SpecialSkill14::Stop()
{
    // Empty when the press was never shown or has gone back to the pool; then no taps are
    // reported.
    if (uiHand)
        uiHand->Hide();
    BaseSkill::Stop();
}
