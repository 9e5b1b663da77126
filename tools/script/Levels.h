#pragma once

#include <string>
#include <vector>

class Driver;
struct LevelEntity;

/// A level of the design tables, and the name of the scene that it is played in.
struct LevelScene
{
    std::string name;
    const LevelEntity* design;
};

/// Every open level and side map, in the order of the tables.
std::vector<LevelScene> LevelScenes();

/// Gives the level in play all its stations, cooking spots, upgrades and staff, free of charge.
void CompleteLevel(Driver& game);
