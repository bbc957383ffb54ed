#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "progress/economy/economy_types.h"

class Sprite;

// One item of loot, from the moment it is rolled until it reaches the save. Its kinds are in loot_items.h.
class LootBase {
public:
    virtual ~LootBase() = default;

    ELootType GetType() const { return _type; }
    // What it looks like on the floor and in the pickup message.
    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> value) { _sprite = value; }

    virtual std::string GetSoundClip() const { return {}; }
    // Announces the pickup on StaticEventRouter. What works at once, such as a medkit, works through that.
    virtual void Collect() const {}
    // Grants it to the save, at the end of the run.
    virtual void AddToInventory() const {}

protected:
    LootBase(ELootType type, Ref<Sprite> sprite) : _sprite(sprite), _type(type) {}

private:
    Ref<Sprite> _sprite;
    ELootType _type;
};

using LootList = std::vector<std::shared_ptr<LootBase>>;
