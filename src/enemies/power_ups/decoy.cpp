#include "enemies/power_ups/decoy.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "enemies/ai/ai_system.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "run/messages.h"

REGISTER_TYPE(Decoy) { FIELD(_lifeTime); }

void Decoy::Init(Ref<SceneObject> player) {
    const auto data = GetComponent<CharacterDataController>();
    data->LoadCharacter(data->DefaultCharacter());
    _player = player;
    _stats = data->Stats();
    // Death and removal are separate: the enemies turn away at once, while the object stays until
    // its death animation has finished.
    _stats->OnDeath.AddListener(Bind(this, &Decoy::Death));
    _stats->OnFinishDeathAnimation.AddListener(Bind(this, [this] { Destroy(Owner()); }));
    AddHandler(Bind(this, &Decoy::OnPlayerEnterPortal));
    AISystem::Instance()->Retarget(Owner());
    StartRoutine(SelfDestruct());
}

Routine Decoy::SelfDestruct() {
    co_await Seconds(_lifeTime);
    _stats->TakeDamageSpecial(SelfDestructDamage);
}

void Decoy::OnPlayerEnterPortal(const MessageTypes::PlayerEnteredPortal&) {
    _stats->TakeDamageSpecial(SelfDestructDamage);
}

void Decoy::Death() { AISystem::Instance()->Retarget(_player); }
