#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class T>
class TypeInfo;

// What one character takes into a run: ids by slot, and -1 for an empty slot.
struct Loadout {
    static constexpr int EMPTY_SLOT = -1;

    static void Describe(TypeInfo<Loadout>& type);

    // Both lists present, and empty.
    static Loadout WithoutSlots() { return {std::vector<int>(), std::vector<int>()}; }

    std::optional<std::vector<int>> Quorins;
    std::optional<std::vector<int>> Weapons;  // A weapon's slot is its EWeaponType.
};

// The stages that may be played at one difficulty, by position in the stage collection. Winning a stage opens the
// next, and that flag is also the only record of the win.
struct StageUnlockData {
    static void Describe(TypeInfo<StageUnlockData>& type);

    std::optional<std::vector<bool>> StageUnlocks = std::vector<bool>();
};

// The cutscenes that have been played.
struct CutscenesSave {
    static void Describe(TypeInfo<CutscenesSave>& type);

    bool CanPlay(std::string_view key) const;
    void Consume(std::string_view key);

    std::optional<std::vector<std::string>> Keys;
};

// The tutorials that have been shown, by the names of their keys.
struct TutorialSave {
    static void Describe(TypeInfo<TutorialSave>& type);

    bool CanPlay(std::string_view key) const;
    void Consume(std::string_view key);
    void RemoveTutorial(std::string_view name);
    void RemoveAll();

    std::optional<std::vector<std::string>> Keys;
};

// For each side feature: whether its unlock animation has been shown, and whether the player has looked at it since
// its content last changed.
struct MiscSaveInfo {
    static void Describe(TypeInfo<MiscSaveInfo>& type);

    bool HasPlayedPatrolsAnimation = false;
    bool HasViewedPatrols = false;
    bool HasPlayedMarketAnimation = false;
    bool HasViewedMarket = false;
    bool HasPlayedQuorinDungeonsAnimation = false;
    bool HasViewedQuorinDungeons = false;
};
