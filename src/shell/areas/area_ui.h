#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "events/event_slot.h"

class Button;
class Image;
class NotificatioController;
class Sprite;

// The tile of one area on the world map, locked or unlocked, with a badge.
class AreaUI : public Component {
public:
    static void Describe(TypeInfo<AreaUI>& type);

    int Area() const { return _area; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value) { _isLocked = value; }
    // Raised with the tile, locked or not.
    IEventRegister<Ref<AreaUI>>& OnClick() { return _onClick; }
    // The tile's own, so that it can flash alone.
    Ref<Material> GetMaterial();

    void ShowAsLocked();
    void ShowAsUnlocked();
    void ShowNotification(bool animate);
    void HideNotification(bool animate);
    // Unlocks the tile with a flash.
    Routine PlayUnlockAnimation();

private:
    void OnCreate() override;
    void ShowLock(bool isLocked);

    int _area = 0;
    Ref<SceneObject> _pivot;
    Ref<SceneObject> _lock;
    Ref<Sprite> _lockedSprite;  // Either sprite may be absent.
    Ref<Sprite> _unlockedSprite;
    Ref<Image> _visual;
    Ref<Button> _button;
    Ref<NotificatioController> _notification;  // May be absent.
    bool _disableObjectWhenLocked = false;

    bool _isLocked = false;
    EventSlot<Ref<AreaUI>> _onClick;
    std::unique_ptr<Material> _material;
};
