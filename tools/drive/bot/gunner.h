#pragma once

class CharacterDataController;
class Hands;

// Works the bot's trigger and chooses its weapon. The game does the aiming.
class Gunner {
public:
    explicit Gunner(bool firesWheneverItSees) : _firesWheneverItSees(firesWheneverItSees) {}
    // `seesEnemy`: one is in view, whether or not the aim is on it.
    void Act(Hands& hands, const CharacterDataController& player, bool isFighting, bool seesEnemy);

private:
    bool ShouldSwap(const CharacterDataController& player) const;

    bool _firesWheneverItSees;
    float _pressedAt = 0;
    float _swappedAt = 0;
    bool _isFiring = false;
};
