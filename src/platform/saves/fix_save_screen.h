#pragma once

#include "engine/scene/component.h"

class Button;
class Label;
class PlayerSave;

// The developers' look at the loaded save: its JSON, and the repair with a report of what it mended.
class FixSaveScreen : public Component {
public:
    static void Describe(TypeInfo<FixSaveScreen>& type);

    void ShowSave();
    void Fix();

private:
    void OnStart() override;
    void OnEnable() override;
    Routine ShowingSave();
    Routine Fixing();

    Ref<Button> ShowSaveButton;
    Ref<SceneObject> SaveJsonContainer, SaveLoadedContainer;
    Ref<Label> SaveJson;
    Ref<SceneObject> LoadingSaveContainer;
    Ref<Button> FixButton;
    Ref<SceneObject> WhatWasFixedContainer;
    Ref<Label> WhatWasFixed;
    std::shared_ptr<PlayerSave> _save;
};

// The frame of the developers' save scene: its music, the services it needs, and the way back to the menu.
class SaveManagerScreen : public Component {
public:
    static void Describe(TypeInfo<SaveManagerScreen>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Button> CloseButton;
};
