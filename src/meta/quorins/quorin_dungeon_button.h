#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "events/event_slot.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class LootDisplay;
class QuorinDungeonData;
class Sprite;

// The card of one Quorin dungeon: the Quorin it holds, whether that is owned already, and what else it pays.
class QuorinDungeonButton : public Component {
public:
    static void Describe(TypeInfo<QuorinDungeonButton>& type);

    void SetDungeon(Ref<QuorinDungeonData> dungeon);
    void SetRewards();

    Ref<QuorinDungeonData> Dungeon() const { return _dungeonData; }
    const std::vector<Ref<LootDisplay>>& LootDisplays() const { return _lootDisplays; }
    const std::vector<Color>& BgColors() const { return _bgColors; }
    const std::vector<Ref<Sprite>>& Borders() const { return _borders; }

    EventSlot<Ref<QuorinDungeonData>> OnSelectedDungeon;

private:
    void OnCreate() override;
    void OnDungeonSelected();
    // The first of the first `count` displays that is hidden; -1 when there is none.
    int FirstHiddenDisplay(int count) const;

    Ref<QuorinDungeonData> _dungeonData;
    Ref<Button> _button;
    Ref<Image> _quorinIcon;
    Ref<Image> _lockIcon;
    Ref<Image> _checkIcon;
    Ref<Label> _dungeonTitleText;
    Ref<Label> _floorsCountText;
    Ref<Image> _background;
    Ref<Image> _border;
    std::vector<Color> _bgColors;        // By area.
    std::vector<Ref<Sprite>> _borders;   // By area.
    std::vector<Ref<LootDisplay>> _lootDisplays;
    Ref<CanvasGroup> _canvasGroup;
};
