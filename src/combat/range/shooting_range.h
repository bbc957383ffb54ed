#pragma once

#include "engine/scene/component.h"

class CharacterDataController;

// Runs the workshop's firing range, a fight without a run around it. It gives the scene a save and a message router,
// arms the player with the selected character's loadout, and loads whoever else stands there with their own sheets.
class ShootingRange : public Component {
public:
    static void Describe(TypeInfo<ShootingRange>& type);

    const Ref<CharacterDataController>& Player() const { return _player; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadPlayer();

    Ref<CharacterDataController> _player;
};
