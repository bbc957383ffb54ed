/*
 * Fills one dungeon's button with its look, its lock state and a preview of its loot, and reports
 * a tap on it. SetDungeon does the whole refresh: it stores the dungeon, sets the locked or
 * unlocked look, hides the loot displays and lets SetRewards fill them again. While that runs, a
 * display's active flag tells whether it is already taken.
 */
#include "meta/quorins/quorin_dungeon_button.h"

#include "engine/graphics/sprite.h"
#include "engine/reflection/describe.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/audio/sound.h"
#include "progress/economy/currency_sheet.h"
#include "progress/hub/collections_cache.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/quorin_dungeon_data.h"
#include "progress/save/player_save.h"
#include "progress/stages/stage_types.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/loot/display/loot_display.h"
#include "run/loot/drop_rows.h"
#include "run/loot/static_loot_element.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"

REGISTER_TYPE(QuorinDungeonButton) {
    FIELD(_dungeonData);
    FIELD(_button);
    FIELD(_quorinIcon);
    FIELD(_lockIcon);
    FIELD(_checkIcon);
    FIELD(_dungeonTitleText);
    FIELD(_floorsCountText);
    FIELD(_background);
    FIELD(_border);
    FIELD(_bgColors);
    FIELD(_borders);
    FIELD(_lootDisplays);
    FIELD(_canvasGroup);
}

namespace {
std::string DifficultyWord(int baseDifficulty) {
    // Base difficulties 0 and 1 use their enum names, while 2 and above share one word.
    return baseDifficulty <= 1 ? EnumName(static_cast<EDifficulty>(baseDifficulty)) : "Velmar";
}
}  // namespace

void QuorinDungeonButton::OnCreate() {
    _button->OnClick().AddListener(Bind(this, &QuorinDungeonButton::OnDungeonSelected));
}

// The dungeon and its loot must exist, as both are dereferenced without a check. The loot's Quorin
// may be missing.
void QuorinDungeonButton::SetDungeon(Ref<QuorinDungeonData> dungeon) {
    _dungeonData = dungeon;
    const StaticLootElement& loot = *dungeon->Loot();
    const int area = static_cast<int>(dungeon->StageArea());
    const Ref<QuorinData> quorin = loot.Quorin();
    if (quorin) _quorinIcon->SetSprite(quorin->Icon());
    // The area serves as an index from zero; one beyond the list leaves the color as it was, and
    // the border below works the same way.
    if (area < std::ssize(_bgColors)) _background->SetColor(_bgColors[area]);
    if (area < std::ssize(_borders)) _border->SetSprite(_borders[area]);

    if (GlobalStatsManager::IsAreaUnlocked(area)) {
        const bool owned = quorin && GlobalStatsManager::GetPlayerSave().IsQuorinUnlocked(quorin->Id());
        _quorinIcon->Owner().SetActive(static_cast<bool>(quorin));
        // A Quorin not yet owned appears as a black silhouette.
        _quorinIcon->SetColor(owned ? Color::White : Color::Black);
        _lockIcon->Owner().SetActive(false);
        // Area 0 gives "Dungeon1-" followed by the difficulty word, and the result goes to the
        // localizer as one tag.
        const std::string title = Format("Dungeon{0}", area + 1) + "-" +
                                  DifficultyWord(GlobalStatsManager::GetPlayerSave().BaseDifficulty());
        RichTextExtentions::SetLocalizedText(_dungeonTitleText, title);
        _floorsCountText->Owner().SetActive(true);
        RichTextExtentions::SetText(_floorsCountText,
                                    Format(RosettaStone::GetText("dungeon_floors"), dungeon->GetFloorsCount()));
        _checkIcon->Owner().SetActive(owned);
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetCatchesTaps(true);
    } else {
        // A locked dungeon is dimmed and takes no taps, but its rewards are still filled in below.
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetAlpha(0.5f);
        _canvasGroup->SetCatchesTaps(false);
        _quorinIcon->Owner().SetActive(false);
        _lockIcon->Owner().SetActive(true);
        RichTextExtentions::SetLocalizedText(_dungeonTitleText,
                                             Format("dungeon_unlock_{0}", EnumName(dungeon->StageArea())));
        _floorsCountText->Owner().SetActive(false);
        _checkIcon->Owner().SetActive(false);
    }
    // Must come before SetRewards, which treats an active display as taken. Displays left on from
    // an earlier dungeon would otherwise keep their old loot and block the new.
    for (const auto& display : _lootDisplays) display->Owner().SetActive(false);
    SetRewards();
}

// Looks at the first count displays at most, and returns -1 when none of them is hidden.
int QuorinDungeonButton::FirstHiddenDisplay(int count) const {
    for (int i = 0; i < count && i < std::ssize(_lootDisplays); ++i) {
        if (!_lootDisplays[i]->Owner().IsActiveSelf()) return i;
    }
    return -1;
}

void QuorinDungeonButton::SetRewards() {
    const StaticLootElement& loot = *_dungeonData->Loot();
    // Switches a display on, which also marks it as taken, and returns it so that the caller can
    // set the item. The index must be in range, since at() throws otherwise.
    const auto show = [this](int index, int amount) -> LootDisplay& {
        LootDisplay& display = *_lootDisplays.at(index);
        display.Owner().SetActive(true);
        display.SetAmount(amount);
        display.Show();
        return display;
    };
    if (const Ref<QuorinData> quorin = loot.Quorin();
        quorin && !GlobalStatsManager::GetPlayerSave().IsQuorinUnlocked(quorin->Id())) {
        // A Quorin still to be won is previewed alone in the first display, and the other drops
        // are listed only once it is owned.
        if (_lootDisplays.empty()) return;
        show(0, 1).SetIngredient(quorin->NameTag(), quorin->NameTag() + "_description", ERarity::epic, quorin->Icon(),
                                 ELootType::Quorin);
        return;
    }

    const int displays = static_cast<int>(_lootDisplays.size());
    // Weapon rows and ingredient rows share the display indexes, each row taking its own index while that is free.
    for (int i = 0; i < std::ssize(loot.Weapons()); ++i) {
        // Reaching this means that the earlier rows have filled the displays, so leaving the whole
        // method skips only drops that would find no room.
        if (i >= displays) return;
        if (_lootDisplays[i]->Owner().IsActiveSelf()) continue;
        const WeaponDrop& row = loot.Weapons()[i];
        show(i, row.Quantity()).SetIngredient("Blueprint", row.Weapon()->NameTag(), row.Weapon()->Rarity(),
                                              row.Weapon()->GetWeaponData()->Icon(), ELootType::Recipe);
    }
    for (int i = 0; i < std::ssize(loot.Ingredients()); ++i) {
        if (i >= displays) return;
        // A row whose index is taken is passed over, not moved. With one weapon, three ingredients
        // and three displays, the weapon takes display 0 and the second and third ingredients take
        // 1 and 2.
        if (_lootDisplays[i]->Owner().IsActiveSelf()) continue;
        const DropIngredientData& row = loot.Ingredients()[i];
        show(i, row.Count()).SetIngredient(row.Ingredient());
    }

    const auto currencies = CollectionsCache::GetCurrencySheetCollection();
    // The position in this array also picks the sheet from the currency collection, so the two
    // orders have to agree.
    const CurrencyDrop* drops[] = {&loot.SoftCurrencyDrop(), &loot.HardCurrencyDrop(), &loot.AllegianceDrop(),
                                   &loot.KeyCurrencyDrop()};
    for (int type = 0; type < std::ssize(drops); ++type) {
        if (drops[type]->Value() <= 0) continue;
        // Currencies fill gaps among the first three displays only, even if the button has more.
        const int index = FirstHiddenDisplay(3);
        if (index < 0) continue;
        const Ref<CurrencySheet> sheet = currencies->Ingredients().at(type);
        const int amount = drops[type]->Value();
        LootDisplay& display = show(index, amount);
        display.SetIngredient(sheet->NameTag(), sheet->NameTag() + "_Description", ERarity::common, sheet->Icon(),
                              sheet->LootType());
        display.SetAmount(amount);
        if (amount <= 0) display.Owner().SetActive(false);
    }
}

void QuorinDungeonButton::OnDungeonSelected() {
    StringSoundExtension::Play(Sound::Instance()->ClickOnButton);
    // Hands over the dungeon stored last, so a button that is given another dungeon needs no new
    // listener.
    OnSelectedDungeon.Trigger(_dungeonData);
}
