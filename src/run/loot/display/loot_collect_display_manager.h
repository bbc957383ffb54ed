#pragma once

#include <map>
#include <optional>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"
#include "progress/helpers/object_pool.h"
#include "run/loot/display/gameplat_loot_display.h"

// Tells the player what was just picked up. Pickups of one kind share a message, which goes a few seconds after the
// last of them. Bounty and allegiance have boxes of their own, and that of ammunition follows the player.
class LootCollectDisplayManager : public Component {
public:
    static void Describe(TypeInfo<LootCollectDisplayManager>& type);

private:
    using Box = Ref<GameplatLootDisplay>;

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void ListenForPickups();
    Box CreatePooledBox();
    Box AmmoBox();
    bool IsPooled(Box box) const;
    bool IsCounter(Box box) const;

    // Without a `box`, a new message takes one from the pool.
    void ShowMessage(const std::string& key, int amount, Ref<Sprite> icon, Color color, Box box = {});
    void EndMessage(std::string key);
    Routine EndMessageLater(std::string key);

    Box _dropCollectDisplayElement;
    Box _ammoCollectDisplayElement;
    Ref<SceneObject> _lootDisplayContainer;
    Box _bountyCollectDisplay;
    Box _velmarPtsCollectDisplay;
    float destroyWait = 3;

    Box _ammoCollectDisplay;
    std::optional<ObjectPool<Box>> _lootObjectPool;
    std::map<std::string, TextInstance> _currentList;
    // What the bounty and allegiance counters have counted in this run, while they are away.
    std::map<std::string, float> _counted;
    ConditionalEventsCollection _messageCollection;
};
