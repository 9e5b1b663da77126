#pragma once

#include <string>
#include <vector>

struct LevelEntity;

/// A level of the design tables, and the name of the scene that it is played in.
struct LevelScene
{
    std::string name;
    const LevelEntity* design;
};

/// Every open level and side map, in the order of the tables.
std::vector<LevelScene> LevelScenes();
