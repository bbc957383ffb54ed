#pragma once

#include "engine/input/virtual_input.h"
#include "engine/ui/rect_transform.h"
#include "progress/save/character_save_list.h"
#include "support/run_test.h"

// A RunTest that can look at the HUD and work it as a player does.
class HudTest : public RunTest {
protected:
    static Vec2 CenterOf(std::string_view path) { return RectTransform::Of(*FindObject(path))->WorldRect().Center(); }
    static void Unlock(ECharacter character) { Save().GetCharacterSaveList().GetCharacter(character)->UnlockNow(); }

    // The first stage with its enemies gone, so that nothing but the test moves or hurts the player.
    void StartQuietStage() {
        StartStage();
        ClearSection();
    }
    // As a touch player does first: the stick and action buttons show from then on.
    void TouchTheField() {
        VirtualInput::FingerDown(0, {640, 400});
        Step(2);
        VirtualInput::FingerUp(0);
        Step(2);
    }
    void PressPad(EPadButton button) {
        VirtualInput::SetPadButton(button, true);
        Step(2);
        VirtualInput::SetPadButton(button, false);
        Step(2);
    }
    // Returns once the cards are dealt and keys are heard.
    void DieAndAwaitCards() {
        KillPlayer();
        Play("until shown Window/GiveUp within 10\nwait 1.5");
    }
};
