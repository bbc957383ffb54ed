#pragma once

#include "engine/scene/component.h"

// The menu's cheat panel in a developer's build: it opens stages, areas and characters, hands out currencies,
// ingredients, recipes and Quorins, deletes the cloud slot and leads to the save-fix screen. P opens and closes it.
// None of it saves the game, except the way to the save-fix screen.
class MenuCheats : public Component {
public:
    static void Describe(TypeInfo<MenuCheats>& type);

    // Opens the first `stageCount` stages of every difficulty; skipping the animations also opens the areas as seen.
    static void UnlockAll(int stageCount, bool skipAnimations);
    static void GetIngredients(int amount);
    static void GetAllRecipes();
    static void GetAllegiance();
    static void RefreshAll();
    static void UnlockAllQuorins();
    static void GetQuorinXp(int index);
    static void UnlockCharacters(bool skipAnimations);
    static void UnlockCharacter(int character);
    static void FixSave();

    bool IsOpen() const { return _usingCheats; }

private:
    void Update() override;
    void OnGui() override;

    bool _usingCheats = false;
};
