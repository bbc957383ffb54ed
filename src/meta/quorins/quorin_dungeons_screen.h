#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "events/conditional_events_collection.h"

class Animator;
class Button;
class Image;
class Label;
class QuorinDungeonButton;
class QuorinDungeonData;

// The Quorin dungeons of the save's base difficulty, one card an area, in the level selection. Picking one builds its
// stage and goes on to the pregame screen, where the keys are paid.
class QuorinDungeonsScreen : public Component {
public:
    static void Describe(TypeInfo<QuorinDungeonsScreen>& type);

    // Kept for the level selection; the screen itself leaves it alone.
    static bool IsOpened();
    static void SetIsOpened(bool value);

    void Close();
    void OpenHelp();
    void CloseHelp();
    void OnSelectedDungeon(Ref<QuorinDungeonData> dungeon);

    const std::vector<Ref<QuorinDungeonButton>>& Cards() const { return _quorinDungeonButtons; }
    // By base difficulty: Normal, Hard, and both Velmar ones.
    std::vector<const std::vector<Ref<QuorinDungeonData>>*> Lists() const {
        return {&_normalDungeons, &_hardDungeons, &_velmarDungeons};
    }
    Ref<SceneObject> HelpPopup() const { return _helpPopup; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Ref<QuorinDungeonData>>& DungeonsOfBaseDifficulty() const;

    std::vector<Ref<QuorinDungeonData>> _normalDungeons;
    std::vector<Ref<QuorinDungeonData>> _hardDungeons;
    std::vector<Ref<QuorinDungeonData>> _velmarDungeons;  // For both Velmar difficulties.
    Ref<Label> _difficultyText;
    Ref<Image> _difficultyIcon;  // Beside the text, the difficulty's own sign.
    Ref<Button> _closeButton;
    Ref<Button> _helpButton;
    Ref<Animator> _helpPopupAnimator;
    Ref<SceneObject> _helpPopup;
    std::vector<Ref<QuorinDungeonButton>> _quorinDungeonButtons;

    ConditionalEventsCollection _events;
};
