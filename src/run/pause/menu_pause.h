#pragma once

#include "engine/scene/component.h"

class Button;
class CanvasGroup;

// The pause button and the menu behind it. While the menu is open, game time stands still. Quitting keeps the loot
// that was picked up so far.
class Menu_Pause : public Component {
public:
    static void Describe(TypeInfo<Menu_Pause>& type);

    bool IsOpen() const { return _onMenu; }
    void ToggleMenu();
    // Grants the loot and leaves for the menu, without ending the run first.
    void Reset();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void ClickPause();
    void ClickResume();
    void ClickOptions();
    void Quit();
    void FollowOptions();
    void Fade(float alpha, float seconds);
    void UpdateVisibility();
    bool MayOpen() const;

    Ref<SceneObject> _menuPivot;
    Ref<SceneObject> _ingamePivot;
    Ref<Button> _enterPause;
    Ref<Button> _resume;
    Ref<Button> _options;
    Ref<Button> _quit;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _powerUpsEquippedController;

    bool _onMenu = false;
    bool _canPause = true;
};
