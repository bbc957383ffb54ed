#pragma once

class CharacterDataController;
class Hands;

// Works the bot's trigger and chooses its weapon. The game does the aiming.
class Gunner {
public:
    void Act(Hands& hands, const CharacterDataController& player, bool isFighting);

private:
    bool ShouldSwap(const CharacterDataController& player) const;

    float _pressedAt = 0;
    float _swappedAt = 0;
    bool _isFiring = false;
};
