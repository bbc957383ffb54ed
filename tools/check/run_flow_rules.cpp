// What the portal, the chests, the enemies' loot and the dungeons need for a run to go from start to end.

#include "check/enemies/inspection.h"
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/chest_controller.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/portal/portal_controller.h"

namespace {

Inspection At(const std::string& file, const Component& component) {
    return Inspection(fmt::format("{}: {}", file, component.Owner().Name()));
}

const CheckRule portals("portals", [](const Content& content) {
    content.ForEach<PortalController>([](const std::string& file, const PortalController& portal) {
        const Inspection inspection = At(file, portal);
        const auto interaction = portal.GetComponent<InteractionBehaviour>();
        if (inspection.Demand(interaction, "a portal needs an InteractionBehaviour on its object")) {
            // A player who lets go too early must be able to try again.
            inspection.Demand(FieldOf<bool>(*interaction, "_repeatableInteraction"),
                              "the portal's interaction must be repeatable");
            inspection.Demand(IsWired(interaction->OnInteractionTrigger, portal, "ActivatePortal"),
                              "OnInteractionTrigger must call PortalController.ActivatePortal");
        }
        for (const char* field : {"_defaultPortal", "_challengePortal"}) {
            const auto& controller = FieldOf<Ref<AnimatorController>>(portal, field);
            if (!inspection.Demand(controller, fmt::format("{} needs an animator controller", field))) continue;
            for (const char* trigger : {"Start", "Active"}) {
                inspection.Demand(controller->Graph().FindParameter(trigger).has_value(),
                                  fmt::format("{} needs the trigger \"{}\"", field, trigger));
            }
        }
    });
});

const CheckRule chestsOpen("chests open and drop", [](const Content& content) {
    content.ForEach<ChestController>([](const std::string& file, const ChestController& chest) {
        const Inspection inspection = At(file, chest);
        const auto loot = FieldOf<Ref<LootDropBehaviour>>(chest, "_lootDropBehaviour");
        if (!inspection.Demand(loot, "a chest needs a _lootDropBehaviour")) return;
        const auto interaction = chest.GetComponentInChildren<InteractionBehaviour>(Search::IncludeInactive);
        if (!interaction) return;  // The rule of chests asks for it.
        inspection.Demand(IsWired(interaction->OnInteractionTrigger, *loot, "Drop"),
                          "its interaction must call LootDropBehaviour.Drop");
        inspection.Demand(IsWired(interaction->OnInteractionTrigger, chest, "PlayOpenEffect"),
                          "its interaction must call ChestController.PlayOpenEffect");
    });
});

const CheckRule enemyLoot("enemies' loot", [](const Content& content) {
    content.ForEach<LootDropBehaviour>([](const std::string& file, const LootDropBehaviour& loot) {
        const auto hub = loot.GetComponent<CharacterDataController>();
        const auto stats = loot.GetComponent<StatsController>();
        // A boss's death routine drops its loot.
        if (!hub || (stats && stats->IsBoss())) return;
        At(file, loot).Demand(IsWired(hub->OnCharacterLoad(), loot, "OnLoadCharacter"),
                              "_onCharacterLoad must call LootDropBehaviour.OnLoadCharacter, or it drops nothing");
    });
});

const CheckRule dungeonFigures("Quorin dungeon figures", [](const Content&) {
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        Demand(dungeon->BaseDifficulty() > 0, *dungeon, "_baseDifficulty", "must be above 0");
        const int area = static_cast<int>(dungeon->StageArea());
        Demand(area >= 0 && area <= 3, *dungeon, "_stageArea", "must be one of the areas 0 to 3");
    }
});

const CheckRule runTexts("run texts", [](const Content&) {
    for (const char* code : {"DifficultyDanger", "DifficultyLvl"}) DemandText("the stage's danger warning", code);
    for (const char* code : {"dungeon_powerup_title", "dungeon_powerup_title_two"}) {
        DemandText("the power-up choice", code);
    }
});

}  // namespace
