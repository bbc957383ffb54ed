/*
 * Turns the router's loot messages into short-lived boxes on the HUD. A handler reduces its pickup
 * to a key, an amount, an icon and a colour, and ShowMessage either opens a message under that key
 * or adds to the open one, then restarts its timer. Messages close through EndMessage, whether by
 * timer, by the takeover of a shared box or by OnDisable. _currentList holds the open messages,
 * and its keys decide which pickups are added together.
 */
#include "run/loot/display/loot_collect_display_manager.h"

#include "engine/reflection/describe.h"
#include "progress/economy/rarity_config.h"
#include "progress/hub/collections_cache.h"
#include "progress/quorins/quorin_data.h"
#include "progress/weapons/ammo_configuration.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/static_event_router.h"

namespace {

constexpr int PooledBoxes = 10;

// The name on a counter's dark chip.
constexpr Color CounterNameColor{0.81f, 0.78f, 0.96f, 1};

// Dark enough to read on the pale box.
Color NameColor(ERarity rarity) {
    if (rarity == ERarity::common) return Color::Black.WithAlpha(0.85f);
    // Darkens the rarity's colour by a quarter, so a channel of 0.8 becomes 0.6, and then sets the
    // alpha to 1 so that the name stays opaque.
    return (RarityConfig::RarityConfiguration()->GetRarityColor(rarity) * 0.75f).WithAlpha(1);
}

}  // namespace

REGISTER_TYPE(LootCollectDisplayManager) {
    FIELD(_dropCollectDisplayElement);
    FIELD(_ammoCollectDisplayElement);
    FIELD(_lootDisplayContainer);
    FIELD(_bountyCollectDisplay);
    FIELD(_velmarPtsCollectDisplay);
    FIELD(destroyWait);
}

void LootCollectDisplayManager::OnCreate() {
    std::vector<Box> boxes(PooledBoxes);
    for (Box& box : boxes) box = CreatePooledBox();
    // The pool starts with the ten inactive boxes and also gets the function that made them.
    _lootObjectPool.emplace(std::move(boxes), Bind(this, &LootCollectDisplayManager::CreatePooledBox));
    _bountyCollectDisplay->Owner().SetActive(false);
    _velmarPtsCollectDisplay->Owner().SetActive(false);
    ListenForPickups();
}

void LootCollectDisplayManager::OnDestroy() { _messageCollection.Void(); }

// Hiding the HUD stops the routines that would end the messages, so they end now rather than stay up for good.
void LootCollectDisplayManager::OnDisable() {
    while (!_currentList.empty()) EndMessage(_currentList.begin()->first);
}

void LootCollectDisplayManager::ListenForPickups() {
    using namespace MessageTypes;
    // Ties each handler to _messageCollection, so that OnDestroy can void them all at once.
    const auto listen = [this](auto& slot, auto show) { slot.Register(Validated(_messageCollection, Bind(this, show))); };

    listen(StaticEventRouter::OnCollectLootCurrency(), [this](const CollectLootCurrency& loot) {
        const Box box = loot.currencyType == ECurrencyType::SoftCurrency ? _bountyCollectDisplay
                        : loot.currencyType == ECurrencyType::Allegiance ? _velmarPtsCollectDisplay
                                                                         : Box();
        // Other currencies have no counter and show nothing. Without this test their empty box
        // would make ShowMessage take one from the pool.
        if (box) ShowMessage(EnumName(loot.currencyType), loot.amount, loot.icon, CounterNameColor, box);
    });
    listen(StaticEventRouter::OnCollectLootIngredient(), [this](const CollectLootIngredient& loot) {
        ShowMessage(EnumName(loot.rarity) + "loot", loot.amount, loot.icon, NameColor(loot.rarity));
    });
    // Blueprints, ammunition and Quorins pass an amount of 0, so their messages show a name and no
    // number.
    listen(StaticEventRouter::OnCollectLootRecipe(),
           [this](const CollectLootRecipe& loot) { ShowMessage(loot.weapon->NameTag(), 0, loot.icon, Color::Magenta); });
    listen(StaticEventRouter::OnCollectLootAmmo(), [this](const CollectLootAmmo& loot) {
        const Color color = ConfigurationsCache::GetAmmoConfiguration()->GetColor(loot.ammoType);
        ShowMessage(EnumName(loot.ammoType) + "ammo", 0, loot.icon, color, AmmoBox());
    });
    listen(StaticEventRouter::OnCollectLootQuorin(), [this](const CollectLootQuorin& loot) {
        ShowMessage(loot.quorin->NameTag(), 0, loot.quorin->Icon(), Color::Magenta);
    });
}

LootCollectDisplayManager::Box LootCollectDisplayManager::CreatePooledBox() {
    const Box box = Instantiate(_dropCollectDisplayElement, _lootDisplayContainer);
    box->Owner().SetActive(false);
    return box;
}

// Made at the first pickup, because the player comes into the scene after the HUD.
LootCollectDisplayManager::Box LootCollectDisplayManager::AmmoBox() {
    if (!_ammoCollectDisplay) {
        _ammoCollectDisplay = Instantiate(_ammoCollectDisplayElement, GameplaySceneInitializer::Instance()->Player());
    }
    return _ammoCollectDisplay;
}

bool LootCollectDisplayManager::IsCounter(Box box) const {
    return box == _bountyCollectDisplay || box == _velmarPtsCollectDisplay;
}

// Works by exclusion: a new kind of fixed box must be added here, or EndMessage would release it
// into the pool.
bool LootCollectDisplayManager::IsPooled(Box box) const {
    return !IsCounter(box) && box != _ammoCollectDisplay;
}

void LootCollectDisplayManager::ShowMessage(const std::string& key, int amount, Ref<Sprite> icon, Color color, Box box) {
    // What is picked up while the HUD is hidden is counted all the same, and has no message.
    if (!IsActiveAndEnabled()) return;
    if (!_currentList.contains(key)) {
        if (!box) {
            box = _lootObjectPool->GetObject();
            // Asks for the place after the last child, so that a reused box does not keep its old
            // place among the messages.
            box->Owner().SetSiblingIndex(_lootDisplayContainer->ChildCount());
        }
        // All kinds of ammunition share a box, so the newest takes it over.
        const auto holder = std::ranges::find(_currentList, box, [](const auto& entry) { return entry.second.LootDisplay; });
        // The old message must end before the box is switched on, because EndMessage switches that
        // same box off.
        if (holder != _currentList.end()) EndMessage(holder->first);
        box->Owner().SetActive(true);
        _currentList[key] = {.Key = key, .Color = color, .Icon = icon, .LootDisplay = box};
        // A counter goes on from the run's total each time it comes back, rather than from nothing.
        if (IsCounter(box)) _currentList.at(key).Value = _counted[key];
    }
    TextInstance& message = _currentList.at(key);
    // Two pickups of 3 and 2 under one key show 5. A pooled message that has ended starts again
    // from 0, while a counter that ended at 40 shows 50 after a pickup of 10.
    message.AddValue(static_cast<float>(amount));
    message.LootDisplay->PlayValueChange();
    // The old timer must go first. With a wait of 3 seconds, pickups at 0 and 2 seconds close the
    // message at 5, where a leftover timer would close it at 3.
    message.LifetimeRoutine.Stop();
    message.LifetimeRoutine = StartRoutine(EndMessageLater(key));
}

// Takes the key by value because callers may pass the one stored in the map entry, which the erase
// destroys. The message is copied out for the same reason.
void LootCollectDisplayManager::EndMessage(std::string key) {
    const TextInstance message = _currentList.at(key);
    _currentList.erase(key);
    if (IsCounter(message.LootDisplay)) _counted[key] = message.Value;
    // A message ended by a takeover or by OnDisable still has its timer, which would later look up
    // a key that is gone.
    message.LifetimeRoutine.Stop();
    message.LootDisplay->Owner().SetActive(false);
    if (IsPooled(message.LootDisplay)) _lootObjectPool->ReleaseObject(message.LootDisplay);
}

// The coroutine keeps its own copy of the key, since it outlives the call that started it.
Routine LootCollectDisplayManager::EndMessageLater(std::string key) {
    co_await Seconds(destroyWait);
    EndMessage(key);
}
