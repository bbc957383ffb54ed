/*
 * Plays the same short routine with touch, keyboard and gamepad, then checks how the HUD follows
 * the device in use and when input must be ignored. A Device bundles four press-or-release
 * actions; ExpectToPlayWith starts a stage without enemies and uses them to move, fire, swap and
 * evade. Shots are counted through the projectile message, for which Begin registers a handler, so
 * tests call Begin before they look at the count.
 */
#include "combat/weapons/player_runtime_stats.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/core/message_router.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/hud/game_ui_manager.h"
#include "run/hud/hud_test.h"
#include "run/messages.h"
#include "run/power_ups/power_up_selection_pop_up.h"
#include "enemies/power_ups/power_up_controller.h"
#include "enemies/power_ups/power_up_data.h"

namespace {

// One way to play: each member takes hold of a control, or lets go of it.
struct Device {
    Action<bool> moveRight, fire, evade, swap;
};

class Controls : public HudTest {
protected:
    static Action<bool> Key(EKey key) {
        return [key](bool down) { VirtualInput::SetKey(key, down); };
    }
    static Action<bool> Pad(EPadButton button) {
        return [button](bool down) { VirtualInput::SetPadButton(button, down); };
    }
    // The button is looked up at the moment of pressing, since the devices are put together before
    // the stage exists. Finger 1 leaves finger 0 free to hold the stick meanwhile.
    static Action<bool> RightThumb(const char* path) {
        return [path](bool down) { down ? VirtualInput::FingerDown(1, CenterOf(path)) : VirtualInput::FingerUp(1); };
    }
    Action<bool> LeftThumb() {
        return [this](bool down) {
            if (!down) return VirtualInput::FingerUp(0);
            VirtualInput::FingerDown(0, {200, 200});
            // The step lets the touch register where it landed; the move 100 to the right is then
            // a drag and not a touch that began there.
            Step();
            VirtualInput::FingerMove(0, {300, 200});
        };
    }

    void Begin() {
        StartQuietStage();
        // With the stage's enemies gone, the projectiles counted are the player's own.
        AddHandler(Bind([this](MessageTypes::OnFireProjectile) { ++shots; }));
    }
    void Hold(const Action<bool>& control, float seconds) {
        control(true);
        Run(seconds);
        control(false);
        // Gives the release time to be noticed before the caller goes on to another control.
        Step(2);
    }

    void ExpectToPlayWith(const Device& device) {
        Begin();
        const float start = Player().Owner().Position().x;
        // Movement starts first and lasts through the shot, which proves that both work together.
        // For touch the order also matters because the action buttons appear only after a finger
        // has touched the field.
        device.moveRight(true);
        Hold(device.fire, 0.5f);
        device.moveRight(false);
        EXPECT_GT(Player().Owner().Position().x, start + 1);
        EXPECT_GT(shots, 0);

        // Allows for slowing down and a last shot; from then on a full second must bring neither
        // movement nor fire, or a control has stuck.
        Run(0.3f);
        const Vec3 rest = Player().Owner().Position();
        shots = 0;
        Run(1);
        EXPECT_LT(Distance(Player().Owner().Position(), rest), 0.01f);
        EXPECT_EQ(shots, 0);

        const int weapon = GlobalStatsManager::PlayerStats().EquipedWeaponIndex;
        Hold(device.swap, 0.05f);
        EXPECT_NE(GlobalStatsManager::PlayerStats().EquipedWeaponIndex, weapon);

        Hold(device.evade, 0.05f);
        const char* cooldown = Hud().ShowsTouchControls() ? "Actions/Evade/Cooldown" : "Keys/Moves/Evade/Icon/Cooldown";
        // Read right after the short press, while the cooldown has hardly begun to run down; a
        // lower fill would mean that the evade started late or not at all.
        EXPECT_GT(FindObject(cooldown)->GetComponent<Image>()->FillAmount(), 0.8f);
    }

    static GameUIManager& Hud() { return *FindComponent<GameUIManager>(); }
    static bool IsShown(std::string_view path) { return static_cast<bool>(FindObject(path)); }

    int shots = 0;
};

TEST_F(Controls, TwoThumbsAtOnce) {
    ExpectToPlayWith({LeftThumb(), RightThumb("Actions/Fire"), RightThumb("Actions/Evade"), RightThumb("Actions/Swap")});
}

TEST_F(Controls, Keys) { ExpectToPlayWith({Key(EKey::D), Key(EKey::Space), Key(EKey::LeftShift), Key(EKey::Q)}); }

TEST_F(Controls, Gamepad) {
    const Action<bool> stick = [](bool down) { VirtualInput::SetPadAxis(EPadAxis::LeftX, down ? 1 : 0); };
    ExpectToPlayWith({stick, Pad(EPadButton::South), Pad(EPadButton::East), Pad(EPadButton::West)});
}

// Keys or a gamepad leave only what informs; a touch in the field, not one on the pause button, brings the rest back.
TEST_F(Controls, TheHudFitsTheInputInUse) {
    Begin();
    const auto touchOnlyShown = [] { return IsShown("Actions/Fire") || IsShown("Actions/Evade") || IsShown("Actions/Swap"); };
    EXPECT_FALSE(touchOnlyShown()) << "a run begun without a finger";
    EXPECT_TRUE(IsShown("Keys/Weapon"));
    const auto keyShown = [](const char* path) { return FindObject(path)->GetComponentInChildren<Label>()->ShownText(); };
    EXPECT_EQ(keyShown("Keys/Moves/Evade/Key"), "Shift") << "a run begun from a click names its keys before any is pressed";
    EXPECT_EQ(keyShown("Keys/Moves/Swap/Key"), "Q");

    TouchTheField();
    EXPECT_TRUE(touchOnlyShown());
    EXPECT_FALSE(IsShown("Keys/Weapon"));

    PressPad(EPadButton::East);
    EXPECT_FALSE(touchOnlyShown());
    EXPECT_EQ(keyShown("Keys/Moves/Evade/Key"), "B");

    Play("tap Pause/Safe/Open\nwait 0.5\ntap Menu/Window/Resume\nwait 0.5");
    EXPECT_FALSE(touchOnlyShown()) << "the pause button is no sign of a touch player";
    Play("key Q");
    EXPECT_EQ(keyShown("Keys/Moves/Swap/Key"), "Q");
}

TEST_F(Controls, AShotHeldIntoAPauseEndsThereAndPressesAreIgnored) {
    Begin();
    VirtualInput::SetKey(EKey::Space, true);
    Play("wait 0.2\nkey Escape");
    // Fire is let go while the game is paused, and evade is pressed there as well. After resuming,
    // neither the held shot nor the evade may take effect, hence no shots and no cooldown.
    VirtualInput::SetKey(EKey::Space, false);
    Play("key LeftShift\nkey Escape");
    shots = 0;
    Run(1);
    EXPECT_EQ(shots, 0);
    EXPECT_LE(Player().GetComponent<EvasionController>()->Cooldown(), 0);
}

TEST_F(Controls, KeysDoNothingWhileThePlayerMayNotMove) {
    Begin();
    const Vec3 start = Player().Owner().Position();
    // A block on movement must hold back fire too, not just steps.
    Player().CanMove.Block("Test");
    Play("key D 0.3\nkey Space 0.3");
    EXPECT_EQ(Player().Owner().Position(), start);
    EXPECT_EQ(shots, 0);
}

TEST_F(Controls, AGamepadMakesBothPicksOfADoublePowerUpOffer) {
    StartDungeon();
    std::vector<RuntimePowerUp> offers;
    for (int card = 0; card < 3; ++card) offers.emplace_back(Level().GetRandomPowerUp(0));
    PowerUpSelectionPopUp::Instance()->Open(offers, true);
    // Right moves from the first card to the second and South takes it, which is why the first
    // power-up owned must be offers[1]. The other South makes the second pick. The pauses let the
    // cards settle before each press.
    for (const auto button : {EPadButton::Right, EPadButton::South, EPadButton::South}) {
        Run(1.5f);
        PressPad(button);
    }
    Run(1.5f);
    const auto& taken = Player().GetPowerUpController()->EquipedPowerUps();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].Data(), offers[1].Data());
    EXPECT_FALSE(FindComponent<PowerUpSelectionPopUp>());
}

}  // namespace
