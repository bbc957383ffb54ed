#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class CharacterDataController;
class CharacterSheet;

// The in-run cheat panel of a developer's build, and its time-scale keys. P opens and closes it, and while it is open
// PageUp speeds the game up, PageDown slows it down and Home puts it back, whether or not the panel can be seen.
class Cheats : public Component {
public:
    static void Describe(TypeInfo<Cheats>& type);
    static constexpr const char* ImmortalKey = "Cheats";

    float Timescale() const { return _timescale; }
    void SetTimescale(float scale);
    bool IsOpen() const { return _usingCheats; }
    float DamagePerSecond() const { return _damagePerSecond; }

    // What the panel's buttons do.
    void ToggleImmortal();
    void Cure();
    void DoDamage();
    void ToggleInfiniteAmmo();
    void GetAmmo();
    void GoToPortal();
    void KillAll();
    // Deals DamagePerSecond for that long to every enemy and boss.
    void DealDamage(float seconds);
    void ChangeDamagePerSecond(float amount);
    void Spawn(const Ref<CharacterSheet>& sheet);
    void OpenChests();
    void PickAll();
    void SpeedUp() { SetTimescale(_timescale * 1.1f); }
    void SlowDown();

    bool IsImmortal() const { return _isImmortal; }
    bool HasInfiniteAmmo() const { return _infiniteAmmo; }

private:
    void OnStart() override;
    void Update() override;
    void OnGui() override;
    CharacterDataController& PlayerData();
    void DamageEveryEnemy(float damage);
    void DrawPlayerTab();
    void DrawEnemiesTab();
    void DrawSpawnTab();
    void DrawLootTab();
    void DrawLevelTab();

    float _timescale = 1;
    bool _usingCheats = false;
    Ref<CharacterDataController> _playerData;
    bool _isImmortal = false, _infiniteAmmo = false;
    float _damagePerSecond = 2000;
    std::vector<Ref<CharacterSheet>> _enemyList;
    int toolbarInt = 0;
    int buttonHeight = 0, buttonWidth = 0;
};
