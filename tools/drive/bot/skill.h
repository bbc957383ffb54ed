#pragma once

#include "engine/core/named_enum.h"

// Who the bot plays as. `seasoned` knows the game well: it keeps an eye on everything near it, steers round shots
// with care and fires only when the aim is on something in reach. `novice` plays as a person new to the game: it knows
// only what the screen shows, and only once it has had time to take it in; it misjudges where shots go, steers late,
// often forgets to evade, and holds the trigger whenever an enemy is in view, so that where it fires is the auto-aim's
// choice alone.
NAMED_ENUM(EPlayerSkill, seasoned, novice);

struct Skill {
    // Frames between two looks at the game.
    int framesPerLook;
    // How long something must have been in sight before it is reacted to; seasoned players react so to shots only.
    float reactionTime;
    bool reactsLateToEverything;
    // Only what is inside the camera's view, or everything within a few units.
    bool seesOnlyTheScreen;
    // How many seconds ahead a way is judged.
    float horizon;
    // How wrong a shot's course is judged: the largest error in its direction, in degrees, and in its speed, a share.
    float courseError;
    float speedError;
    // How many shots it keeps track of at once, the nearest.
    int shotsInMind;
    // The chance that a hit seen coming is evaded, when the evasion is ready.
    float evasionChance;
    // Holds fire whenever an enemy is in sight, instead of when the aim has something within the weapon's reach.
    bool firesWheneverItSees;

    static Skill Of(EPlayerSkill skill) {
        if (skill == EPlayerSkill::novice) return {6, 0.25f, true, true, 0.35f, 25, 0.3f, 3, 0.3f, true};
        return {4, 0.25f, false, false, 0.6f, 0, 0, 1000, 1, false};
    }
};
