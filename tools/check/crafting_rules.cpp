// The codex, the recipe panels, Tovin's bench and the weapon info screen, and the data they show.
#include <algorithm>

#include "check/enemies/inspection.h"
#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_path.h"
#include "engine/graphics/sprite.h"
#include "engine/text/format.h"
#include "engine/ui/controls/button.h"
#include "meta/badges/notificatio_controller.h"
#include "meta/crafting/craft_screen_manager.h"
#include "meta/crafting/gundex_screen_manager.h"
#include "meta/crafting/ingredient_display.h"
#include "meta/crafting/recipe_display_manager.h"
#include "meta/crafting/stat_upgrade_button.h"
#include "meta/crafting/weapon_craft_screen_manager.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/economy/power_level_balance.h"
#include "progress/economy/rarity_config.h"
#include "progress/weapons/weapon_recipe.h"
#include "progress/weapons/weapon_sheet.h"
#include "shell/info/weapon_info_screen_manager.h"
#include "shell/pregame/loadout_selection_element.h"

namespace {

// Three weapon types and the Quorins.
constexpr size_t Tabs = 4;
constexpr size_t Operations = 5;
constexpr size_t Ranks = 4;
// Kept apart from Ranks: the info screen has 3 stars, while the rarity config has 4 borders and 4
// rank sprites.
constexpr size_t RankStars = 3;
// For each of the two kinds of line, so the bench needs 20 texts in all.
constexpr int FlavourLines = 10;
constexpr int VoiceLines = 20;

template <class T>
using Refs = std::vector<Ref<T>>;

// Weapons marked as enemy weapons are left out, so the rules below ask for no recipes, trait rows
// or icons on their account.
std::vector<Ref<WeaponSheet>> PlayerWeapons() {
    std::vector<Ref<WeaponSheet>> weapons;
    for (const auto& sheet : WeaponSheetCollection::Collection()->Weapons())
        if (!sheet->EnemyWeapon()) weapons.push_back(sheet);
    return weapons;
}

// Takes the largest number of ingredients over the craft, rank and trait recipes of the player's
// weapons. Recipes with 2, 4 and 3 ingredients give 4; with no recipes it is 0, and any panel has
// rows enough.
size_t LongestRecipe() {
    size_t longest = 0;
    const auto measure = [&](const Ref<WeaponRecipe>& recipe) {
        // A weapon may lack a recipe, and an empty reference adds nothing to the measure.
        if (recipe) longest = std::max(longest, recipe->IngredientsCost().size());
    };
    for (const auto& sheet : PlayerWeapons()) {
        measure(sheet->CraftRecipe());
        for (const auto& recipe : sheet->RankUpRecipes()) measure(recipe);
        for (const auto& recipe : sheet->TraitUpRecipes()) measure(recipe);
    }
    return longest;
}

// Looks the name up among the controller's states; an animator without a controller has none.
bool HasClip(const Animator& animator, std::string_view clip) {
    const auto controller = animator.Controller();
    return controller && controller->Graph().FindState(clip).has_value();
}

// It isn't enough that the parameter exists: some driven tracks must refer to its index. With the
// parameter at index 2 and tracks driven by 0 and 1, the answer is false.
bool Drives(const Animator& animator, std::string_view parameter) {
    const auto controller = animator.Controller();
    if (!controller) return false;
    const auto index = controller->Graph().FindParameter(parameter);
    return index && std::ranges::any_of(controller->Graph().driven, [&](const DrivenTracks& d) { return d.parameter == *index; });
}

void CheckRecipePanel(const Inspection& at, const CraftScreenManager& panel) {
    const auto& rows = FieldOf<Refs<IngredientDisplay>>(
        *FieldOf<Ref<RecipeDisplayManager>>(panel, "_recipeDisplayManager"), "_ingredientDisplays");
    // More rows than the longest recipe needs are fine. A new recipe with more ingredients than
    // any before can therefore make this fail without a change to the panel.
    at.Demand(rows.size() >= LongestRecipe(), fmt::format("needs a row for each of the {} ingredients of the longest recipe", LongestRecipe()));
    const auto animator = FieldOf<Ref<Animator>>(panel, "_animator");
    at.Demand(animator && HasClip(*animator, "Show"), "_animator needs a \"Show\" state");
}

const CheckRule codex("codex", [](const Content& content) {
    content.ForEach<GundexScreenManager>([](const std::string& file, const GundexScreenManager& screen) {
        const Inspection at(file + ": GundexScreenManager");
        // Both lists must have the full number of tabs, and the message names the one that
        // doesn't. Fields are looked up by their names as text, so a field renamed in the class
        // must be renamed here too.
        for (const auto* field : {"_activeTabs", "_inactiveTabs"}) {
            const auto& tabs = FieldOf<Refs<SceneObject>>(screen, field);
            at.Demand(tabs.size() == Tabs, fmt::format("{} needs one per weapon type and one for the Quorins", field));
        }
        for (const auto& tab : FieldOf<Refs<SceneObject>>(screen, "_inactiveTabs"))
            at.Demand(tab && tab->GetComponent<Button>(), "_inactiveTabs: each needs a Button");
        at.Demand(FieldOf<Refs<NotificatioController>>(screen, "_notifications").size() == Tabs, "_notifications needs one per tab");
        at.Demand(!FieldOf<Refs<Sprite>>(screen, "_tovinSpriteRefs").empty(), "_tovinSpriteRefs needs a portrait");
        // The cell is tested before its component, so an unset model and a model without the
        // element give the same message.
        const auto weaponCell = FieldOf<Ref<SceneObject>>(screen, "_gundexDisplayElementModel");
        at.Demand(weaponCell && weaponCell->GetComponent<LoadoutSelectionElement>(), "_gundexDisplayElementModel needs a LoadoutSelectionElement");
        const auto quorinCell = FieldOf<Ref<SceneObject>>(screen, "_gundexQuorinDisplayElementModel");
        at.Demand(quorinCell && quorinCell->GetComponent<QuorinLoadoutSelectionElement>(),
                  "_gundexQuorinDisplayElementModel needs a QuorinLoadoutSelectionElement");
    });
});

const CheckRule recipePanels("recipe panels", [](const Content& content) {
    content.ForEach<CraftScreenManager>([](const std::string& file, const CraftScreenManager& panel) {
        const Inspection at(file + ": " + panel.Owner().Name());
        CheckRecipePanel(at, panel);
        // The bench is a CraftScreenManager as well, so it shares the check of rows and animator
        // above, but the titles and button texts are asked only of the other panels. Its own needs
        // are in the rule after this one.
        if (dynamic_cast<const WeaponCraftScreenManager*>(&panel)) return;
        at.Demand(FieldOf<Refs<SceneObject>>(panel, "_titles").size() == Operations, "_titles needs one per operation");
        const auto& texts = FieldOf<std::vector<std::string>>(panel, "_buttonTexts");
        // Demand returns whether the condition held. A list of the wrong length is reported once
        // and its codes are not looked up.
        if (!at.Demand(texts.size() == Operations, "_buttonTexts needs one per operation")) return;
        for (const auto& code : texts) DemandText(at.Where() + ": _buttonTexts", code);
    });
});

const CheckRule bench("Tovin's bench", [](const Content& content) {
    content.ForEach<WeaponCraftScreenManager>([](const std::string& file, const WeaponCraftScreenManager& bench) {
        const Inspection at(file + ": WeaponCraftScreenManager");
        at.Demand(!FieldOf<Refs<Sprite>>(bench, "_tovinSpriteRefs").empty(), "_tovinSpriteRefs needs a portrait");
        // Zero fails as well as a negative time.
        at.Demand(FieldOf<float>(bench, "_craftTime") > 0 && FieldOf<float>(bench, "_upgradeTime") > 0,
                  "the hold times must be above 0");
        for (const auto* field : {"_craftSoundPath", "_craftChargeSoundPath", "_upgradeSoundPath", "_upgradeChargeSoundPath"})
            at.Demand(!FieldOf<SoundPath>(bench, field).empty(), fmt::format("{} is missing", field));
        const auto& voice = FieldOf<std::string>(bench, "_tovinsVoPathPrefix");
        // The number is joined straight to the prefix, from 1 and without padding: a prefix ending
        // in "_" gives "_1" to "_20". Every missing event gets its own message.
        for (int line = 1; line <= VoiceLines; ++line)
            at.Demand(Audio::Exists(voice + std::to_string(line)), fmt::format("_tovinsVoPathPrefix: {}{} is no event", voice, line));
        const auto animator = FieldOf<Ref<Animator>>(bench, "_weaponAnimator");
        at.Demand(animator && Drives(*animator, "FillPercentage"), "_weaponAnimator needs tracks driven by \"FillPercentage\"");
    });
    // These texts stand outside the walk over the benches, so they are asked for once, however
    // many benches the content has.
    for (const auto* code : {"HoldToCraft", "HoldToRankUp", "AllegianceReward", "Max", "Blueprint"}) DemandText("crafting", code);
    for (const auto* type : {"Craft", "Upgrade"}) {
        // Gives "Craft_Flavortext_1" to "Craft_Flavortext_10", then the same for "Upgrade".
        for (int line = 1; line <= FlavourLines; ++line) DemandText("Tovin's lines", Format("{0}_Flavortext_{1}", type, line));
    }
});

const CheckRule weaponInfo("weapon info screen", [](const Content& content) {
    content.ForEach<WeaponInfoScreenManager>([](const std::string& file, const WeaponInfoScreenManager& screen) {
        const Inspection at(file + ": WeaponInfoScreenManager");
        // The wanted number comes from the enum, so a new fire mode makes this fail until the
        // screen gets its icon.
        at.Demand(FieldOf<Refs<Sprite>>(screen, "_weaponFireTypeIcons").size() == EnumValues<EWeaponFireMode>().size(),
                  "_weaponFireTypeIcons needs one per fire mode");
        at.Demand(FieldOf<Refs<Image>>(screen, "_rankStars").size() == RankStars, "_rankStars needs one per rank");
        const size_t rows = FieldOf<Refs<StatUpgradeButton>>(screen, "_statUpgradeButtons").size();
        // Each of the player's weapons must fill all the rows: with 4 rows, a weapon with 3
        // upgradable stats fails and one with 5 passes. The fault is laid on the sheet, not on the
        // screen.
        for (const auto& sheet : PlayerWeapons())
            Demand(sheet->UpgradableStats().size() >= rows, *sheet, "_upgradableStats",
                   fmt::format("the weapon info screen shows {} trait rows", rows));
        const auto animator = FieldOf<Ref<Animator>>(screen, "_weaponAnimator");
        // The rest of the function reads the animator's controller, so it stops here without one.
        if (!at.Demand(animator && animator->Controller(), "_weaponAnimator needs a controller")) return;
        for (const auto* clip : {"Unlock", "Upgrade"}) at.Demand(HasClip(*animator, clip), fmt::format("_weaponAnimator needs \"{}\"", clip));
        at.Demand(Drives(*animator, "LockState"), "_weaponAnimator needs tracks driven by \"LockState\"");
        const auto& graph = animator->Controller()->Graph();
        // The index of a state is also the index of its clip. If the state is missing, the loop
        // above has already said so, and nothing is added here.
        if (const auto upgrade = graph.FindState("Upgrade"))
            at.Demand(graph.clips[*upgrade].calls.size() >= 2, "\"Upgrade\" needs both of its blinks");
    });
    for (const auto* code : {"Upgrade", "Craft", "WEAPONLOCKEDNAME", "traitpoints"}) DemandText("weapon info", code);
    for (const EWeaponTrait trait : EnumValues<EWeaponTrait>()) {
        // Neither of these two values is asked for texts.
        if (trait == EWeaponTrait::DEPRECATED_1 || trait == EWeaponTrait::count) continue;
        const std::string name = EnumName(trait);
        // Three codes for each trait: one called Range would need "Range", "StatRangeAbbreviation"
        // and "StatRangeTutorial". The codes are built from the enum's names, so renaming a value
        // calls for new texts.
        for (const auto& code : {name, "Stat" + name + "Abbreviation", "Stat" + name + "Tutorial"}) DemandText("traits", code);
    }
    for (const auto mode : EnumValues<EWeaponFireMode>()) DemandText("fire modes", EnumName(mode));
    for (const auto ammo : EnumValues<EAmmoType>()) DemandText("ammo types", EnumName(ammo));
});

const CheckRule weaponLooks("weapon cards", [](const Content&) {
    const RarityConfig& rarity = *RarityConfig::RarityConfiguration();
    DemandCount(rarity.WeaponBorders(), Ranks, rarity, "_weaponBorders");
    DemandCount(rarity.WeaponRankSprites(), Ranks, rarity, "_weaponRankSprites");
    DemandCount(rarity.WeaponBgs(), 2, rarity, "_weaponBgs");
    for (const auto& sheet : PlayerWeapons()) {
        // Only traits that a player's weapon can upgrade need an icon; a trait that none of them
        // lists may go without.
        for (const EWeaponTrait trait : sheet->UpgradableStats())
            Demand(static_cast<bool>(rarity.GetTraitIcon(trait)), rarity, "_traitIcons", "needs an icon for " + EnumName(trait));
    }
    const auto balance = Resources::Load<PowerLevelBalance>("PowerLevelBalance");
    // One entry for each rarity in the enum, so a new rarity needs its entry in the balance as
    // well.
    DemandCount(balance->WeaponRelation(), EnumValues<ERarity>().size(), *balance, "_weaponRelation");
});

}  // namespace
