#pragma once

#include <string>
#include <vector>
#include <unordered_set>

#include "drive/bot/gunner.h"
#include "drive/bot/hands.h"
#include "drive/bot/threats.h"

class CharacterDataController;
class Driver;
class LevelManager;

// Plays a run as a fair player of some skill would, through one input device alone. It reads the game's state some
// fifteen times a second, or less as a novice, and never writes to it.
class FightBot {
public:
    FightBot(Driver& driver, EDevice device, EPlayerSkill skill);

    // Until the end screen. Throws a CommandFailed, which tells where the bot is and what it was trying, when the
    // time is up or nothing has come of its efforts for a while.
    void Play(float seconds);
    // Where it is and how it fares, in one line.
    std::string Report() const;

private:
    void Act();
    // Whether a popup or a dialogue is up.
    bool AnswerScreen(bool isHeldUp);
    bool ReadDialogue();
    // Each gives the direction that the bot would like to walk in.
    Vec2 Fight(const CharacterDataController& player, const std::vector<Ref<SceneObject>>& enemies);
    Vec2 RunErrands(Vec2 position, const LevelManager& level);
    Vec2 GetUnstuck(Vec2 position, Vec2 wish);
    Ref<SceneObject> NearestErrand(Vec2 position, const LevelManager& level) const;
    void WatchProgress(const LevelManager& level);
    float SecondsWithoutProgress() const { return _clock - _progressAt; }

    Driver& _driver;
    Skill _skill;
    RandomGenerator _dice;
    Hands _hands;
    Threats _threats;
    Gunner _gunner;

    // Seconds since Play began; they pass while the game is paused too.
    float _clock = 0;
    std::string _doing = "waiting for the run to begin";
    Vec2 _direction{};
    float _circling = 1;  // Counter-clockwise round the enemy, or -1.

    Ref<SceneObject> _errand;
    float _errandSince = 0;
    std::unordered_set<Ref<SceneObject>> _givenUp;

    Vec2 _anchor{};  // Where it was when it last got anywhere.
    float _anchoredAt = 0;
    Vec2 _detour{};
    float _detourUntil = 0;

    float _health = 0;
    float _harm = 0;  // All the health lost, whatever was won back.

    int _section = -1;
    // What each room's first seconds cost, by room, in the order played.
    std::vector<std::pair<std::string, float>> _entries;
    float _enteredAt = 0;
    float _harmAtEntry = 0;
    float _enemyHealth = 0;
    float _progressAt = 0;

    Ref<SceneObject> _answering;
    float _answeredAt = 0;
    float _screenReadAt = 0;
};
