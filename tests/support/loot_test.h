/*
 * Loads loot assets by short name, hands items to the loot manager as if picked up, and makes bare
 * holders for drops. The helpers are static and keep nothing between calls.
 */
#pragma once

#include "engine/assets/resources.h"
#include "engine/ui/label.h"
#include "progress/economy/ingredient_sheet.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/global_loot_manager.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/loot/loot_items.h"
#include "support/run_test.h"

// A RunTest with short names for loot.
class LootTest : public RunTest {
protected:
    static Ref<IngredientSheet> Ingredient(const std::string& name) { return Resources::Load<IngredientSheet>("Ingredients/" + name); }
    static Ref<WeaponSheet> Weapon(const std::string& name) { return Resources::Load<WeaponSheet>("Weapons/" + name); }
    static Ref<QuorinData> Quorin(const std::string& name) { return Resources::Load<QuorinData>("Quorins/" + name); }
    // Both the object and its Label must exist, since the result of each lookup is used unchecked.
    static std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }

    // Counts as picked up.
    template <class Item, class... Arguments>
    static void Collect(Arguments... arguments) {
        GlobalLootManager::GetItem(std::make_shared<Item>(arguments...));
    }

    // The object has no other component, and is in position before the behaviour is added.
    static Ref<LootDropBehaviour> MakeHolder(Vec2 position = {0, 0}) {
        const auto object = SceneObject::Create("Holder");
        object->SetPosition(position);
        return object->AddComponent<LootDropBehaviour>();
    }
};
