// The assets and templates that code loads by a fixed path.
#include <algorithm>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/damage/elements_table.h"
#include "enemies/power_ups/power_up_data.h"
#include "engine/animation/animator.h"
#include "progress/audio/sound.h"
#include "progress/economy/rarity_config.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/version_config.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "progress/refreshables/refreshables_service.h"
#include "progress/save/character_save_list.h"
#include "progress/services/popup_manager.h"
#include "progress/services/strings.h"
#include "progress/weapons/ammo_configuration.h"
#include "run/loading/global_configuration.h"
#include "run/loot/loot_configuration.h"

namespace {

// The type's name does two jobs: it is the path of the template and the component that the
// template's root must carry. The result is empty both when the template cannot be loaded and when
// its root lacks the component, so callers must test it before use. Only the second case is logged
// here.
template <class T>
Ref<T> DemandSingleton() {
    const std::string name = TypeName(typeid(T));
    const Ref<SceneObject> root = Resources::LoadTemplate(name);
    if (!root) return {};
    const Ref<T> component = root->GetComponent<T>();
    if (!component) Log::Error("templates/{0}: its root needs a {0}", name);
    return component;
}

// The screens and services that exist once. A class that the game does not have yet is passed over.
constexpr const char* SINGLETONS[] = {"PopupManager",         "InputPopupManager",   "BlockerService",
                                      "RefreshablesService",  "GlobalLoadingManager", "PowerUpSelectionPopUp",
                                      "RevivePopup",          "RewardScreenManager", "OptionsScreenManager",
                                      "AspectRatioService",   "DebugInfoManager",    "PlayCenterManager",
                                      "IAPPopupManager",      "IAPCachingService"};

// This makes the same demand as DemandSingleton, but finds the class by name at run time. That way
// the list can hold names for which no type is registered, which a template argument could not.
const CheckRule singletons("singleton templates", [](const Content&) {
    for (const char* name : SINGLETONS) {
        const Type* type = Type::Find(name);
        if (!type) continue;
        const Ref<SceneObject> root = Resources::LoadTemplate(name);
        if (!root) continue;
        const auto components = root->GetComponents<Component>();
        // One matching component on the root is enough. Components on children are not looked at,
        // so moving the service to a child object breaks the rule.
        if (std::ranges::none_of(components, [&](const auto& component) { return component->GetType().Is(*type); }))
            Log::Error("templates/{0}: its root needs a {0}", name);
    }
});

// Loading reports those that are missing. The other rules load the rest.
const CheckRule resources("fixed resources", [](const Content&) {
    // The results of these calls are dropped, as they are made just for the loading.
    CollectionsCache::GetFontAssetCollection();
    CollectionsCache::GetPowerUpDataCollection();
    ConfigurationsCache::GetAmmoConfiguration();
    GlobalConfiguration::GlobalConfig();
    VersionConfig::Instance();
    // An empty result skips the animator test, since there is then no popup to look through.
    if (const auto popup = DemandSingleton<PopupManager>()) {
        // Inactive children are searched too, so an animator on a child that is stored switched
        // off still counts.
        const auto animator = popup->GetComponentInChildren<Animator>(Search::IncludeInactive);
        if (!animator || !animator->HasState("Show"))
            Log::Error("templates/PopupManager: its animator needs the state Show");
    }
});

// Each table here is read by the number of an enumeration value or a rank, so its length must
// follow that enumeration. A short table would leave the last values without an entry.
const CheckRule tables("tables by enumeration", [](const Content&) {
    // The size is taken from the enumeration, so a new rarity makes this rule ask for longer
    // tables at once.
    const size_t rarities = EnumValues<ERarity>().size();
    // This count is written by hand, so it has to be changed together with the two tables measured
    // against it.
    constexpr size_t ranks = 4;
    const RarityConfig& rarity = *RarityConfig::RarityConfiguration();
    DemandCount(rarity.Bags(), rarities, rarity, "_bags");
    DemandCount(rarity.Colors(), rarities, rarity, "_colors");
    DemandCount(rarity.WeaponBorders(), ranks, rarity, "_weaponBorders");
    DemandCount(rarity.WeaponRankSprites(), ranks, rarity, "_weaponRankSprites");
    DemandCount(rarity.WeaponBgs(), 2, rarity, "_weaponBgs");

    const LootConfiguration& loot = *ConfigurationsCache::GetLootConfiguration();
    DemandCount(loot.IngredientRarityIcon(), rarities, loot, "_ingredientRarityIcon");
    // Despite the field's name, its entries are counted by weapon type and not by rarity.
    DemandCount(loot.RecipeRarityIcon(), EnumValues<EWeaponType>().size(), loot, "_recipeRarityIcon");

    const ElementsTable& relations = *ConfigurationsCache::GetElementsTable();
    // The table is a flattened square with one entry for each ordered pair of elements. With 5
    // elements it would need 5 * 5 = 25 entries, and a sixth would raise that to 36.
    DemandCount(relations.ElementRelations(), ELEMENT_COUNT * ELEMENT_COUNT, relations, "_elementRelations");
    const ElementsInfo& icons = *ConfigurationsCache::GetElementsInfo();
    DemandCount(icons.ElementSprites(), ELEMENT_COUNT, icons, "elementSprites");
});

// The ids that code asks for are gathered first and looked up in the configuration. After that the
// configuration's own entries are checked for repeated ids and missing texts.
const CheckRule refreshables("refreshables", [](const Content&) {
    const RefreshablesConfiguration& configuration = *RefreshablesConfiguration::Instance();
    std::vector<std::string> needed = {"patrols", "store", "doubleRewards"};
    // Without the service's template, only the three fixed ids above are looked up.
    if (const auto service = DemandSingleton<RefreshablesService>()) {
        for (const char* field : {"_patrolsId", "_marketId", "_dailyQuestsId"}) {
            // The ids are read from the service's fields through reflection: the field is found by
            // name and its address within this object is cast to a string. The compiler cannot
            // check this, so renaming a field or changing its type means changing this loop as
            // well.
            needed.push_back(
                *static_cast<const std::string*>(service->GetType().FindField(field)->In(AddressOf(*service))));
        }
    }
    for (const std::string& id : needed)
        Demand(configuration.Exists(id), configuration, "Refreshables", "lacks \"" + id + "\"");

    std::set<std::string> ids;
    for (const Refreshable& refreshable : configuration.Refreshables) {
        DemandUnique(ids, refreshable.Id, configuration, "Refreshables");
        // An empty id is allowed and means that there is no text to look for.
        if (refreshable.RefreshLocalizationId.empty()) continue;
        // The last argument is how many values the text takes, here one.
        DemandText(Where(configuration, "RefreshLocalizationId"), refreshable.RefreshLocalizationId, 1);
    }
});

// The fields are walked through reflection, so a new SoundPath added to the class is checked
// without a change here.
const CheckRule sounds("sound catalogue", [](const Content&) {
    const Sound& catalogue = *Sound::Instance();
    for (const FieldInfo& field : Type::Of(typeid(Sound)).fields) {
        // Only fields of exactly this type are single sounds. The lists by character have another
        // type, are passed over here and have their lengths checked below.
        if (*field.type->id != typeid(SoundPath)) continue;
        Demand(!static_cast<const SoundPath*>(field.In(AddressOf(catalogue)))->empty(), catalogue, field.name,
               "needs a sound");
    }
    DemandCount(catalogue.CharacterSelect, CharacterSaveList::CHARACTER_COUNT, catalogue, "CharacterSelect");
    DemandCount(catalogue.CharacterUnlock, CharacterSaveList::CHARACTER_COUNT, catalogue, "CharacterUnlock");
});

const CheckRule texts("service texts", [](const Content&) {
    using S = Strings;
    // These texts are shown as they stand, so no number of values is given for them.
    for (const char* code : {S::ERROR_TITLE,
                             S::OK_CONFIRM,
                             S::CANCEL_CONFIRM,
                             S::CONFIRM_PURCHASE,
                             S::YES_CONFIRM,
                             S::NO_CONFIRM,
                             S::CANT_REFRESH_TITLE,
                             S::CANT_BUY_TITLE,
                             S::NOT_ENOUGH_SOFT,
                             S::NOT_ENOUGH_HARD,
                             S::FREE,
                             S::XDOUBLE_AVAILABLE,
                             S::ERROR0_MOCK_ERROR,
                             S::ERROR1_CANT_BUY_PRODUCT_IS_NULL,
                             S::ERROR2_CANT_BUY_PRODUCT_UNKNOWN,
                             S::ERROR3_NULL_PRODUCT_RENDER,
                             S::ERROR4_PRODUCT_NONEXISTENT_KEY,
                             S::ERROR5_NO_PRODUCTS_TO_FETCH,
                             S::ERROR6_CANT_INITIALIZE_CLOUD,
                             S::ERROR7_AD_NOT_LOADED_YET,
                             S::ERROR8_ALREADY_BUYING_SOMETHING,
                             S::ERROR9_CANT_REWARD_AD_UNKNOWN,
                             S::ERROR10_CANT_REWARD_AD_SKIPPED,
                             S::ERROR11_CANT_CONNECT_GAME_SERVICES,
                             S::ERROR12_CANT_DISCONNECT_GAME_SERVICES}) {
        DemandText("Strings", code);
    }
    for (const char* code : {S::STOCK_REFRESHES_IN, S::TIMER_MINUTES, S::TIMER_SECONDS}) DemandText("Strings", code, 1);
    // The ware's name, how many, the price and the currency's name.
    DemandText("Strings", S::DO_YOU_WANT_TO_BUY_PRODUCT, 4);
    // Hours take two values, while the minutes and seconds above take one.
    DemandText("Strings", S::TIMER_HOURS, 2);
    for (const char* code : {"MapUnlockTooltip", "FeatureUnlockTooltip", "QuorinDungeonUnlockTooltip"})
        DemandText("AllegianceRequirementTooltip", code, 1);
});

}  // namespace
