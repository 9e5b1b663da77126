#pragma once

#include "engine/draw/Sprite.h"

class Image;
class Text;
struct EquipmentEntity;
struct EquipmentSave;
struct RarityEntity;

/// One piece of equipment as the screens see it: its design, its rarity's costs and the player's cards.
struct EquipmentPiece
{
    explicit EquipmentPiece(int id);

    std::string Name() const;
    /// A shadow until it is owned.
    Sprite Picture() const;
    /// 0 also while it is not owned.
    int Level() const;
    bool IsMax() const;
    /// For the next level.
    int CardsNeeded() const;
    void ShowProgress(Image* bar, Text* label) const;

    const EquipmentEntity* entity;
    const RarityEntity* rarity;
    EquipmentSave* save;
};
