/*
 * Picks the speaker of a line at the moment it is said, by following the AI's target to its
 * character sheet and loading the speaker named after that character.
 */
#include "shell/story/velmar_says.h"

#include "combat/characters/character_data_controller.h"
#include "enemies/ai/ai_system.h"
#include "engine/assets/resources.h"
#include "engine/flowchart/speaker.h"
#include "engine/reflection/describe.h"
#include "progress/characters/character_sheet.h"

REGISTER_TYPE(VelmarSays) {
    BASE(Say);
    FIELD_AS("unless", _unless);
}

Ref<Speaker> VelmarSays::SpeakerNow() const {
    const auto ai = AISystem::Instance();
    const Ref<SceneObject> player = ai ? ai->Target() : nullptr;
    const auto hub = player ? player->GetComponent<CharacterDataController>() : nullptr;
    const Ref<CharacterSheet> sheet = hub ? hub->GetCharacterSheet() : nullptr;
    if (!sheet) return GetSpeaker();
    const auto speaker = Resources::Load<Speaker>("Speakers/" + EnumName(sheet->Character()));
    // A character without a speaker asset also falls back to the written speaker.
    return speaker && speaker != _unless ? speaker : GetSpeaker();
}
