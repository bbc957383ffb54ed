#pragma once

#include "engine/scene/component.h"
#include "progress/characters/character_types.h"

class EffectData;
class LootDropBehaviour;

// A chest. Its interaction sits on a direct child, wired to the holder's Drop and to PlayOpenEffect.
class ChestController : public Component {
public:
    static void Describe(TypeInfo<ChestController>& type);

    // How large a share of the stage's loot it gets.
    ELootCategory LootCategory() const { return _lootCategory; }
    Ref<EffectData> OpenEffect() const { return _openEffect; }

    // Also counts the chest for the daily quest.
    void PlayOpenEffect();

private:
    void OnCreate() override;

    Ref<LootDropBehaviour> _lootDropBehaviour;
    ELootCategory _lootCategory = ELootCategory::small;
    Ref<EffectData> _openEffect;
};
