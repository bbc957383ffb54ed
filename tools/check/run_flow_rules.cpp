// What the portal, the chests, the enemies' loot and the dungeons need for a run to go from start to end.

#include "check/enemies/inspection.h"
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "enemies/power_ups/power_up_pick_up.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "run/hud/weapon_display.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/chest_controller.h"
#include "run/level/navigation_build_data.h"
#include "run/loot/loot_drop_behaviour.h"
#include "run/portal/portal_controller.h"
#include "run/power_ups/power_up_selection_pop_up.h"
#include "run/revive/revive_popup.h"

namespace {

// Checks placed content and shared game data against what a run relies on: wired portals, chests
// and loot, stages with sections, figures within range, screens with the right number of places,
// and texts that exist. Each rule is a named constant holding a lambda. Rules about placed
// components walk the content with ForEach and report through the Inspection that At labels with
// file and object name; the others ignore the content. Fields and methods are named by strings, so
// a rename elsewhere has to be followed here by hand.
Inspection At(const std::string& file, const Component& component) {
    return Inspection(fmt::format("{}: {}", file, component.Owner().Name()));
}

// The checks on the interaction need it to exist, so they sit inside the first demand; the
// animators are checked even when it is missing.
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
            // A missing controller ends only this field's turn: its graph cannot be read, but the
            // other field is still checked. With both set, two fields times two triggers make four
            // lookups.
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
        // Drop must be wired to the very behaviour this field names, so it is fetched before the
        // wiring is looked at.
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
        // A character without a StatsController does not count as a boss, so its wiring is still
        // checked. Loot on an object without a CharacterDataController is left alone.
        const auto stats = loot.GetComponent<StatsController>();
        // A boss's death routine drops its loot.
        if (!hub || (stats && stats->IsBoss())) return;
        At(file, loot)
            .Demand(IsWired(hub->OnCharacterLoad(), loot, "OnLoadCharacter"),
                    "_onCharacterLoad must call LootDropBehaviour.OnLoadCharacter, or it drops nothing");
    });
});

const CheckRule stagesHaveSections("stages have sections", [](const Content&) {
    NavigationBuildData game;
    game.SetData(GlobalStatsManager::AllAreas());
    for (const BuildAreaData& area : game.AreaDatas()) {
        for (const auto& [stage, sections] : area.Stages) {
            // The rule that looks inside the sections loops over them and would have nothing to
            // report for an empty list, so emptiness is caught here.
            Demand(!sections.empty(), *stage, "sections", "a stage needs a section, or its run has nowhere to be");
        }
    }
});

const CheckRule dungeonFigures("Quorin dungeon figures", [](const Content&) {
    for (const auto& dungeon : Resources::LoadAll<QuorinDungeonData>()) {
        Demand(dungeon->BaseDifficulty() > 0, *dungeon, "_baseDifficulty", "must be above 0");
        // Compared as a number, so a stored value outside the range shows up: 3 passes, 4 and -1
        // fail. The limits are written out here and must follow if the areas change.
        const int area = static_cast<int>(dungeon->StageArea());
        Demand(area >= 0 && area <= 3, *dungeon, "_stageArea", "must be one of the areas 0 to 3");
    }
});

// The screens of a run deal into fixed rows: one place for each slot, character or offer.
const CheckRule rows("rows of the run's screens", [](const Content& content) {
    content.ForEach<WeaponDisplay>([](const std::string& file, const WeaponDisplay& display) {
        const Inspection inspection = At(file, display);
        const auto& icons = FieldOf<std::vector<Ref<Image>>>(display, "_weaponIcons");
        inspection.Demand(icons.size() == static_cast<size_t>(ZephonConstants::loadoutSize),
                          fmt::format("_weaponIcons needs one per slot, {}", ZephonConstants::loadoutSize));
        // all_of holds for an empty list, so it is the count above that catches one. The icon is
        // tested before its owner is asked for.
        inspection.Demand(
            std::ranges::all_of(icons, [](const Ref<Image>& icon) { return icon && icon->Owner().Parent(); }),
            "each of _weaponIcons needs a holder above it, which is hidden with an empty slot");
        // One is added on this side because sizes are unsigned: taking one from an empty icon list
        // would wrap round to a huge number. Three icons want two bars, as 2 + 1 is 3.
        inspection.Demand(FieldOf<std::vector<Ref<Image>>>(display, "_ammos").size() + 1 == icons.size(),
                          "_ammos needs one bar for each weapon not in hand");
    });
    content.ForEach<RevivePopup>([](const std::string& file, const RevivePopup& popup) {
        // Four characters want three cards. The subtraction is unsigned, so it counts on
        // AllCharacters holding at least one.
        const size_t others = GlobalStatsManager::AllCharacters().size() - 1;
        At(file, popup)
            .Demand(FieldOf<std::vector<Ref<ReviveCharacterCard>>>(popup, "_reviveCharacterCards").size() == others,
                    fmt::format("_reviveCharacterCards needs one for each other character, {}", others));
    });
    content.ForEach<PowerUpSelectionPopUp>([](const std::string& file, const PowerUpSelectionPopUp& popup) {
        At(file, popup)
            .Demand(FieldOf<std::vector<Ref<PowerUpCard>>>(popup, "_powerUpsCards").size() ==
                        PowerUpPickUp::POWERUP_SELECTION_COUNT,
                    fmt::format("_powerUpsCards needs one for each offer, {}", PowerUpPickUp::POWERUP_SELECTION_COUNT));
    });
});

// A dungeon's first floor has its health cut by the difficulty's bonus, which must leave some.
const CheckRule dungeonBonus("Quorin dungeon bonus", [](const Content&) {
    const DifficultyData& table = *DifficultyData::Instance();
    for (const DifficultySettings& difficulty : table.Difficulties()) {
        // A multiplier of 1 is no bonus. 1.25 gives 0.25 and passes; 2 gives 1 and fails, as it
        // would cut all the health; 0.5 gives -0.5 and fails.
        const float bonus = difficulty.QuorinDungeonBonusMultiplier() - 1;
        // The report shows the bonus, not the multiplier in the field: a field of 2 is reported as
        // 1.
        Demand(bonus >= 0 && bonus < 1, table, "_difficulties._quorinDungeonBonusMultiplier",
               fmt::format("is {}, but must be at least 0 and below 1", bonus));
    }
});

const CheckRule runTexts("run texts", [](const Content&) {
    for (const char* code : {"DifficultyDanger", "DifficultyLvl"}) DemandText("the stage's danger warning", code);
    for (const char* code : {"dungeon_powerup_title", "dungeon_powerup_title_two"}) {
        DemandText("the power-up choice", code);
    }
});

}  // namespace
