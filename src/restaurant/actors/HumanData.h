#pragma once

#include "core/types/FloorTypes.h"
#include "restaurant/widgets/SpeedData.h"

NAMED_ENUM(HumanStatus, None = -1, Idle, Move, Sleep);
/// The quadrant that an actor faces, counter-clockwise from up and right.
NAMED_ENUM(Direction, I, II, III, IV);

constexpr bool ShowsFront(Direction direction)
{
    return direction == Direction::III || direction == Direction::IV;
}

/// Figures are drawn facing right, and mirrored for the left.
constexpr int MirrorSign(Direction direction)
{
    return direction == Direction::II || direction == Direction::III ? -1 : 1;
}

/// What an actor is, how it stands and how fast it is.
struct HumanData
{
    /// Pauses or resumes every bar that the actor drives.
    void Play(bool running) const { OrderSpeed->Running = CookingSpeed->Running = running; }

    /// The key in every registry and in the roster.
    std::string Identity;
    HumanType Type = HumanType::Waiter;
    HumanStatus Status = HumanStatus::None;
    ::Direction Direction = ::Direction::IV;

    std::string AnimFrontIdle = "Idle_F";
    std::string AnimBackIdle = "Idle_B";
    std::string AnimFrontMove = "Move_F";
    std::string AnimBackMove = "Move_B";
    std::string AnimSleep = "Sleep";

    float BaseOrderSpeed = 1;
    float BaseCookingSpeed = 1;
    float BaseMoveSpeed = 1;
    const SharedSpeed OrderSpeed = std::make_shared<SpeedData>();
    const SharedSpeed CookingSpeed = std::make_shared<SpeedData>();
    const SharedSpeed MoveSpeed = std::make_shared<SpeedData>();
};

/// What an actor is spawned with.
struct InitHumanData
{
    /// A saved worker comes back under its key in the roster; empty gives a fresh identity.
    std::string Identity{};
    int Id = -1;
};
