/*
 * Fills a panel that has two faces: the stage with its loot rows, or the loadout with a weapon or
 * a Quorin. Each public call that fills it first picks the face through ShowCurrentInfo and then
 * writes the texts and icons. The picked weapon or Quorin is kept, because OnEquip later sends it
 * in a message according to which block is active. Loot rows come from a pool that grows when
 * needed and is refilled from the start on each build.
 */
#include "shell/areas/area_info_panel.h"

#include "combat/damage/elements_table.h"
#include "engine/core/message_router.h"
#include "engine/core/named_enum.h"
#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/economy/ingredient_value.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "progress/stages/difficulty_data.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/runtime_weapon.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/display/loot_display.h"
#include "run/messages.h"
#include "shell/ui/weapon_stat_display.h"
#include "utils/localization/labels/text_mesh_localizer.h"

REGISTER_TYPE(AreaInfoPanel) {
    FIELD(_stageInfo);
    FIELD(_ingredientPrototype);
    FIELD(_difficulty);
    FIELD(_runesIcon);
    FIELD(_bountyIcon);
    FIELD(_dungeonTitle);
    FIELD(_defaultTitle);
    FIELD(_loadoutInfo);
    FIELD(_loadoutName);
    FIELD(_loadoutIcon);
    FIELD(_equipButton);
    FIELD(_equipText);
    FIELD(_weaponInfo);
    FIELD(_weaponStats);
    FIELD(_weaponFireModeIcons);
    FIELD(_weaponElementIcon);
    FIELD(_weaponElementText);
    FIELD(_weaponFireModeIcon);
    FIELD(_weaponFireModeText);
    FIELD(_weaponAmmoIcon);
    FIELD(_weaponAmmoText);
    FIELD(_weaponAmmoTextLocalizer);
    FIELD(_quorinInfo);
    FIELD(_quorinXpSlider);
    FIELD(_quorinDescription);
    FIELD(_quorinStats);
    FIELD(_fillImage);
    FIELD(_fillUpgrade);
    FIELD(_fillMax);
    FIELD(_quorinMaxText);
}

namespace {

// A text code, not the text itself. It stands in for missing Quorins as well as weapons.
constexpr const char* Placeholder = "WEAPONLOCKEDNAME";

// Many parts are checked for null, so a panel laid out without them still works.
void Show(const Ref<SceneObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}

void SetCode(const Ref<TextMeshLocalizer>& localizer, const std::string& code) {
    if (localizer) localizer->SetTextCode(code);
}

}  // namespace

void AreaInfoPanel::OnCreate() {
    if (_equipButton) _equipButton->OnClick().AddListener(Bind(this, &AreaInfoPanel::OnEquip));
}

// `isWeapon` counts only for the loadout. The block made active here also decides what OnEquip
// sends.
void AreaInfoPanel::ShowCurrentInfo(bool isLoadout, bool isWeapon) {
    Show(_loadoutInfo, isLoadout);
    Show(_stageInfo, !isLoadout);
    if (isLoadout) {
        Show(_weaponInfo, isWeapon);
        Show(_quorinInfo, !isWeapon);
        return;
    }
    const auto stage = GlobalStatsManager::SelectedStage();
    // With no stage selected the default title is shown.
    const bool isDungeon = stage && stage->GameMode() == EGameMode::quorinDungeon;
    Show(_dungeonTitle, isDungeon);
    Show(_defaultTitle, !isDungeon);
}

void AreaInfoPanel::BuildPanel(const std::vector<IngredientValue>& ingredients,
                               const std::vector<Ref<WeaponSheet>>& weapons, Ref<QuorinData> quorin,
                               bool visualizeOnly, PromisedCurrencies currencies) {
    // The stage face comes back even with `visualizeOnly`, which skips just the rebuilding of the
    // rows.
    ShowCurrentInfo(false, false);
    if (visualizeOnly) return;

    if (_difficulty) _difficulty->SetSprite(DifficultyData::Instance()->GetDifficulty().Icon());
    Show(_ingredientPrototype, false);
    // This must equal the number of fill() calls below, or at() runs past the pool. For 3
    // ingredients, 1 weapon, a Quorin, 50 runes and no bounty it is 3 + 1 + 1 + 1 + 0 = 6; with 4
    // rows in the pool, 2 more are made.
    const int needed = static_cast<int>(ingredients.size() + weapons.size()) + (quorin ? 1 : 0) +
                       (currencies.runes > 0 ? 1 : 0) + (currencies.bounty > 0 ? 1 : 0);
    if (std::ssize(_guis) < needed) CreatePool(needed - static_cast<int>(_guis.size()));

    // All rows go dark first and fill() lights those it hands out, so leftovers from a longer list
    // stay hidden.
    for (const auto& row : _guis) row->Owner().SetActive(false);
    size_t next = 0;
    // Hands out rows in order, so the order of the calls is the order of the pool: Quorin,
    // blueprints, ingredients, runes, bounty.
    const auto fill = [&]() -> LootDisplay& {
        const auto& row = _guis.at(next++);
        row->Owner().SetActive(true);
        // A row that counted a currency before counts nothing now.
        row->SetAmount(0);
        row->Show();
        return *row;
    };
    if (quorin) {
        fill().SetIngredient(quorin->NameTag(), quorin->Description(), ERarity::epic, quorin->Icon(), ELootType::Quorin);
    }
    for (const auto& weapon : weapons) {
        fill().SetIngredient("Blueprint", weapon->NameTag(), weapon->Rarity(), weapon->GetWeaponData()->Icon(),
                             ELootType::Recipe);
    }
    for (const auto& ingredient : ingredients) fill().SetIngredient(ingredient.Ingredient());
    const auto promise = [&](int amount, const char* name, ERarity rarity, Ref<Sprite> icon, ELootType type) {
        // The same test as in the count above: a currency that is not promised takes no row.
        if (amount <= 0) return;
        LootDisplay& row = fill();
        row.SetIngredient(name, std::string(name) + "Description", rarity, icon, type);
        // Replaces the 0 that fill() has just set.
        row.SetAmount(amount);
    };
    promise(currencies.runes, "HardCurrency", ERarity::rare, _runesIcon, ELootType::HardCurrency);
    promise(currencies.bounty, "SoftCurrency", ERarity::uncommon, _bountyIcon, ELootType::SoftCurrency);
}

// Needs the prototype. New rows join its parent and the end of `_guis`, so existing rows keep
// their places.
void AreaInfoPanel::CreatePool(int count) {
    const auto parent = _ingredientPrototype->Owner().Parent();
    for (int i = 0; i < count; ++i) {
        const auto row = Instantiate(_ingredientPrototype, parent);
        row->Owner().SetLocalPosition({0, 0, 0});
        row->Owner().SetLocalScale({1, 1, 1});
        _guis.push_back(row);
    }
}

void AreaInfoPanel::SetWeaponInfo(std::shared_ptr<RuntimeWeapon> weapon) {
    // Stored even when empty, so that an earlier weapon cannot be equipped once the panel shows
    // none.
    _runtimeWeapon = std::move(weapon);
    ShowCurrentInfo(true, true);
    const auto& w = _runtimeWeapon;
    SetCode(_loadoutName, w ? w->Sheet()->NameTag() : Placeholder);
    if (_loadoutIcon) {
        Show(_loadoutIcon, static_cast<bool>(w));
        if (w) _loadoutIcon->SetSprite(w->Sheet()->GetWeaponData()->Icon());
    }
    // The stat displays are updated with or without a weapon, so UpdateValue has to accept an
    // empty pointer.
    for (const auto& stat : _weaponStats) stat->UpdateValue(w);
    if (_equipButton) _equipButton->SetInteractable(static_cast<bool>(w));

    Show(_weaponElementIcon, static_cast<bool>(w));
    Show(_weaponFireModeIcon, static_cast<bool>(w));
    Show(_weaponAmmoIcon, static_cast<bool>(w));
    const auto ammo = ConfigurationsCache::GetAmmoConfiguration();
    if (!w) {
        SetCode(_weaponElementText, Placeholder);
        SetCode(_weaponFireModeText, Placeholder);
        SetCode(_weaponAmmoTextLocalizer, Placeholder);
        // The label would otherwise keep the ammo colour of the weapon shown before.
        if (_weaponAmmoText) _weaponAmmoText->SetColor(ammo->GetColor(EAmmoType::light));
        return;
    }
    const auto& sheet = *w->Sheet();
    if (_weaponElementIcon) {
        // The sprite list is indexed by the element's enum value, so its order must follow the
        // enum, and at() throws if an entry is lacking.
        _weaponElementIcon->SetSprite(
            ConfigurationsCache::GetElementsInfo()->ElementSprites().at(static_cast<size_t>(sheet.Element())));
    }
    // The enum value's name serves as the text code, here and for fire mode and ammo, so renaming
    // a value also changes the code that is looked up.
    SetCode(_weaponElementText, std::string(EnumName(sheet.Element())));
    const auto mode = static_cast<size_t>(sheet.FireMode());
    // A mode with no entry in the list leaves the icon's sprite as it was instead of reading past
    // the end.
    if (_weaponFireModeIcon && mode < _weaponFireModeIcons.size())
        _weaponFireModeIcon->SetSprite(_weaponFireModeIcons[mode]);
    SetCode(_weaponFireModeText, std::string(EnumName(sheet.FireMode())));
    if (_weaponAmmoIcon) _weaponAmmoIcon->SetSprite(ammo->GetSprite(sheet.AmmoType()));
    SetCode(_weaponAmmoTextLocalizer, std::string(EnumName(sheet.AmmoType())));
    if (_weaponAmmoText) _weaponAmmoText->SetColor(ammo->GetColor(sheet.AmmoType()));
}

void AreaInfoPanel::SetQuorinInfo(std::shared_ptr<RuntimeQuorin> quorin) {
    _runtimeQuorin = std::move(quorin);
    ShowCurrentInfo(true, false);
    const auto& q = _runtimeQuorin;
    SetCode(_loadoutName, q ? q->Data()->NameTag() : Placeholder);
    SetCode(_quorinDescription, q ? q->Data()->Description() : Placeholder);
    if (_loadoutIcon) {
        Show(_loadoutIcon, static_cast<bool>(q));
        if (q) _loadoutIcon->SetSprite(q->Data()->Icon());
    }
    // This is a plain label: the stats go in as finished text, while the placeholder has to be
    // looked up as a code.
    if (_quorinStats) {
        if (q) {
            _quorinStats->SetText(q->Stats());
        } else {
            RichTextExtentions::SetLocalizedText(_quorinStats, Placeholder);
        }
    }
    // Both helpers read `_runtimeQuorin`, so they must run after it is stored.
    SetCurrentXp();
    SetNextUpgradableLevel();
    if (_equipButton) _equipButton->SetInteractable(static_cast<bool>(q));
}

void AreaInfoPanel::ShowAsEquipped(bool equipped) {
    if (_equipText) _equipText->SetTextCode(equipped ? "pregame_equipped" : "pregame_equip");
}

void AreaInfoPanel::SetCurrentXp() {
    const auto& q = _runtimeQuorin;
    // From rank 3 on the Quorin counts as full. SetNextUpgradableLevel uses the same limit, and
    // the two must agree.
    const bool full = q && q->Rank() > 2;
    if (_quorinXpSlider) {
        _quorinXpSlider->SetMaxValue(q ? q->XpThresholdByLevel() : 1);
        // At rank 1 with 40 of 100 XP the bar stands at 40 of 100, and at rank 3 it is filled to
        // 100 of 100 whatever the XP. With no Quorin it is 0 of 1, which is an empty bar with a
        // range that is not zero.
        _quorinXpSlider->SetValueSilently(!q ? 0 : full ? q->XpThresholdByLevel() : q->CurrentXp());
    }
    if (_fillImage) _fillImage->SetSprite(full ? _fillMax : _fillUpgrade);
}

void AreaInfoPanel::SetNextUpgradableLevel() {
    if (!_quorinMaxText) return;
    const bool full = _runtimeQuorin && _runtimeQuorin->Rank() > 2;
    // The label appears only at full rank, so its text needs setting only then.
    Show(_quorinMaxText, full);
    if (full) RichTextExtentions::SetLocalizedText(_quorinMaxText, "Max");
}

void AreaInfoPanel::OnEquip() {
    // The active block tells which of the two stored items is meant, since both pointers may be
    // set after the player has looked at each kind. If neither block is active, nothing is sent.
    if (_weaponInfo && _weaponInfo->IsActive()) {
        RaiseMessage(MessageTypes::LoadoutWeaponEquiped{_runtimeWeapon});
    } else if (_quorinInfo && _quorinInfo->IsActive()) {
        RaiseMessage(MessageTypes::LoadoutQuorinEquiped{_runtimeQuorin});
    }
}
