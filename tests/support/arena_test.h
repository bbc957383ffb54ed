#pragma once

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/range/shooting_range.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "progress/characters/character_sheet.h"
#include "support/game_test.h"

// A GameTest in the workshop's firing range, cleared of its exhibits. The player stands loaded at the origin, with
// open and walkable ground for 12 units to either side and 5 up and down.
class ArenaTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PrepareSave();
        Scenes::Load("Workshop/Range");
        Step();
        Destroy(FindObject("Exhibits"));
        Step();
        player = FindComponent<ShootingRange>()->Player();
    }

    // Runs before the player is loaded: the place to choose a character or a loadout.
    virtual void PrepareSave() {}

    // The sheet's own template, loaded with it. The default is a target of 1000 health that never fights back.
    Ref<CharacterDataController> Spawn(Vec2 position, std::string_view sheetPath = "Characters/Target") {
        const auto sheet = Resources::Load<CharacterSheet>(sheetPath);
        const auto character = Instantiate(sheet->Template(), ToVec3(position))->GetComponent<CharacterDataController>();
        character->SetSheet(sheet);
        character->LoadCharacter(sheet);
        return character;
    }

    Ref<SceneObject> Place(std::string_view templatePath, Vec2 position) {
        return Instantiate(Resources::LoadTemplate(templatePath), ToVec3(position));
    }

    // An ordinary hit that no element changes.
    static DamageInfo PlainHit(float damage) {
        return {damage, 0, false, false, 1, 0, 0, false, EElement::none, 0, 0};
    }

    static float HealthLost(Ref<CharacterDataController> character) {
        return character->Stats()->MaxHealth() - character->Stats()->CurrentHealth();
    }

    Ref<CharacterDataController> player;
};
