/*
 * Checks what the HUD and the characters show in answer to damage, death, distant enemies, weapon
 * use and stage difficulty. Tests start a stage, change health, ammunition or camera position
 * directly, let some frames pass and read alpha, fill, text or material from the scene. Bars over
 * characters are reached through their own canvas with InBar, the rest of the HUD by path. Waiting
 * times are part of the checks, since several effects ease in or lag on purpose.
 */
#include "combat/weapons/player_runtime_stats.h"
#include "combat/weapons/weapons_controller.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/weapon_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/hud/edge_arrow_controller.h"
#include "run/hud/gameplay_debug_window_controller.h"
#include "run/hud/hud_test.h"
#include "run/hud/lifebar_canvas.h"
#include "run/hud/screen_cover.h"

namespace {

class Hud : public HudTest {
protected:
    // The path is relative to the character's own canvas, so several bars of the same layout do
    // not get mixed up; "." stands for the canvas object itself.
    template <class T>
    static T& InBar(const CharacterDataController& character, std::string_view path) {
        return *character.GetLifebarCanvas()->Owner().Find(path)->GetComponent<T>();
    }
    static Image& ImageAt(std::string_view path) { return *FindObject(path)->GetComponent<Image>(); }
    static std::string TextAt(std::string_view path) { return FindObject(path)->GetComponent<Label>()->ShownText(); }
    // Throws if no enemy is alive, so it has to be called before the section is cleared.
    static CharacterDataController& Enemy() { return *Level().AliveEnemies().at(0)->GetComponent<CharacterDataController>(); }
    // The share is a fraction of maximum health, not of what is left: two hits of 0.5 take
    // everything.
    static void Hurt(const CharacterDataController& character, float share) {
        character.Stats()->TakeDamageSpecial(character.Stats()->MaxHealth() * share);
    }
    // Moves a second camera, `view`, so that the enemy stands at this point of the main camera's viewport.
    static void LookSoThatItStandsAt(SceneObject& view, const SceneObject& enemy, Vec2 viewport) {
        // The shift is the gap between the enemy and the world point now at that viewport
        // position. With the enemy at x 10 and the point at x 7, the view moves 3 to the right.
        view.SetPosition(view.Position2D() + enemy.Position2D() - Camera::Main()->ViewportToWorldPoint(viewport));
    }
};

TEST_F(Hud, AnEnemysBarAppearsAtTheFirstHitAndTrailsIt) {
    StartStage();
    const CharacterDataController& enemy = Enemy();
    EXPECT_EQ(InBar<CanvasGroup>(enemy, "Pivot").Alpha(), 0);
    Hurt(enemy, 0.5f);
    Run(0.5f);
    EXPECT_GT(InBar<CanvasGroup>(enemy, "Pivot").Alpha(), 0.99f);
    EXPECT_NEAR(InBar<Image>(enemy, "Pivot/Bar/Fill").FillAmount(), 0.5f, 0.05f);
    // Half a second after the hit the fill has already dropped, while the trail still shows the
    // old health; it catches up within the next second.
    EXPECT_EQ(InBar<Image>(enemy, "Pivot/Bar/Trail").FillAmount(), 1);
    Run(1);
    EXPECT_NEAR(InBar<Image>(enemy, "Pivot/Bar/Trail").FillAmount(), 0.5f, 0.05f);
}

TEST_F(Hud, ABossHasItsBarOnTheScreenUntilItDies) {
    StartStage(FirstBossStage);
    const CharacterDataController& boss = Enemy();
    // A boss cannot be hurt from the first frame, so a hit before this wait might take no health.
    ASSERT_TRUE(RunUntil([&] { return boss.CanTakeDamage.Free(); }));
    Hurt(boss, 0.25f);
    Run(1);
    EXPECT_NEAR(ImageAt("Frame/Track/Fill").FillAmount(), boss.Stats()->HealthPercentage(), 0.01f);
    // Rules out a match between a full bar and a boss that took no damage.
    EXPECT_LT(boss.Stats()->HealthPercentage(), 1);
    Kill(boss.Stats());
    EXPECT_TRUE(RunUntil([] { return FindObject("BossLifebar")->GetComponent<CanvasGroup>()->Alpha() == 0; }, 3));
}

TEST_F(Hud, ASpriteChangesItsPaletteWhenItsCharacterDies) {
    StartStage();
    const auto part = Build(R"({"components": {"SpriteRenderer": "fx/basic/dot",
        "ColorPalletSetter": {"_colorPalette": "fx/tables/frost", "_secondaryColorPalette": "fx/basic/glow"}}})");
    part->SetParent(Player().Owner());
    // Lets the new part run a frame under its parent before its material is examined.
    Step();
    // Held from before the death, so the test also demands that this same material is changed and
    // not swapped for another.
    const auto material = part->GetComponent<SpriteRenderer>()->GetMaterial();
    EXPECT_EQ(material->GetTexture("_ColorPalette"), Resources::Load<Sprite>("fx/tables/frost"));
    KillPlayer();
    EXPECT_EQ(material->GetTexture("_ColorPalette"), Resources::Load<Sprite>("fx/basic/glow"));
}

TEST_F(Hud, AHuskTurnsToAshWhenItDies) {
    StartStage();
    const CharacterDataController& enemy = Enemy();
    const auto ash = Resources::Load<Sprite>("fx/tables/ash");
    std::vector<Ref<Material>> parts;
    for (const auto& renderer : enemy.Owner().Find("Visual")->GetComponentsInChildren<SpriteRenderer>()) {
        // The shadow is left out, as it is not expected to take on the ash palette.
        if (renderer->Owner().Name() != "Shadow") parts.push_back(renderer->GetMaterial());
    }
    // An empty or short list would let the loops below pass without proving much.
    ASSERT_GE(parts.size(), 3u) << "a torso, an eye and limbs";
    for (const auto& part : parts) EXPECT_FALSE(part->GetTexture("_ColorPalette"));
    Kill(enemy.Stats());
    for (const auto& part : parts) EXPECT_EQ(part->GetTexture("_ColorPalette"), ash);
}

TEST_F(Hud, ThePlayersBarBlinksOnlyWhileHealthIsLow) {
    StartQuietStage();
    // The limit lies between 0.33 and 0.34. An empty bar does not blink although it is below the
    // limit, and a full one is hidden altogether, which the second check covers.
    const std::pair<float, bool> cases[] = {{0.34f, false}, {0.33f, true}, {0, false}, {0.1f, true}, {1, false}};
    for (const auto& [health, blinks] : cases) {
        Player().GetLifebarCanvas()->SetPercentageImediate(health);
        // Stops as soon as the fill is fully transparent, so true means a blink was seen and false
        // that 0.3 seconds went by without one.
        EXPECT_EQ(RunUntil([] { return InBar<CanvasGroup>(Player(), "Pivot/Bar/Fill").Alpha() == 0; }, 0.3f), blinks) << health;
        EXPECT_EQ(InBar<CanvasGroup>(Player(), "Pivot").Alpha(), health < 1 ? 1 : 0) << health;
    }
}

TEST_F(Hud, OnlyLostHealthFlashesTheScreenAlsoAfterARevive) {
    Unlock(ECharacter::Mirek);
    StartQuietStage();
    const auto flashes = [this] {
        const bool flashed = ImageAt("DamageFlash").Alpha() > 0;
        // Lets the flash fade before the next call, which would otherwise see the remains of this
        // one.
        Run(0.6f);
        return flashed;
    };
    Hurt(Player(), 0.5f);
    EXPECT_TRUE(flashes());
    // Health is rounded up, so a living player with 0.4 left reads 1 and not 0.
    EXPECT_EQ(TextAt("Health/Label"), Format("{0} / {1}", CeilToInt(Player().Stats()->CurrentHealth()), Player().Stats()->MaxHealth()));
    // A hit that takes nothing still goes through the damage call, but must not flash.
    Hurt(Player(), 0);
    EXPECT_FALSE(flashes());
    Player().Stats()->RecoverHealth(0.1f);
    EXPECT_EQ(InBar<Animator>(Player(), "Pivot/Bar").CurrentState(), "Heal");
    EXPECT_FALSE(flashes());

    DieAndAwaitCards();
    Play("tap Card1\nwait 3.5");
    Hurt(Player(), 0.2f);
    EXPECT_TRUE(flashes());
    // Nested canvas groups multiply their alpha, so both are needed: a canvas still faded out from
    // the death would hide a pivot at full alpha.
    EXPECT_GT(InBar<CanvasGroup>(Player(), "Pivot").Alpha() * InBar<CanvasGroup>(Player(), ".").Alpha(), 0.99f);
}

TEST_F(Hud, ArrowsOnTheEdgePointAtLivingEnemiesOffScreen) {
    StartStage();
    const auto arrows = FindComponent<EdgeArrowController>();
    const auto enemy = arrows->EnemiesTransform().at(0);
    // Enemies and arrows are matched by index, so entry 0 of both lists belongs together.
    const auto arrow = arrows->EdgeArrows().at(0);
    // The enemy stays on its mesh and a second camera looks past it.
    const auto view = Build(R"({"components": {"Camera": {}}})");
    const auto seeAt = [&](Vec2 viewport) {
        LookSoThatItStandsAt(*view, *enemy, viewport);
        Step();
        return arrow->IsActive();
    };

    ASSERT_TRUE(seeAt({1.5f, 1}));
    // The arrow lies where the line from the screen's centre to the enemy crosses the edge. From
    // (0.5, 0.5) to (1.5, 1) the line rises half as fast as it runs, so at x 1 it has reached y
    // 0.75.
    EXPECT_LT(Distance(ToVec2(Camera::Main()->WorldToViewportPoint(arrow->Position())), Vec2(1, 0.75f)), 0.01f);
    ASSERT_TRUE(seeAt({0.5f, -0.5f}));
    // An unrotated arrow points straight down, towards an enemy directly below the screen.
    EXPECT_NEAR(DeltaAngle(arrow->EulerAngles().z, 0), 0, 1);
    EXPECT_NEAR(arrow->LocalScale().x, 0.8f, 0.01f);
    // No arrow for an enemy in view, nor, in the next check, for one too far away.
    EXPECT_FALSE(seeAt({0.9f, 0.1f}));
    EXPECT_FALSE(seeAt({5.6f, 0.5f}));
    Kill(enemy->GetComponent<StatsController>());
    EXPECT_FALSE(seeAt({1.5f, 0.5f}));
}

// Off the top corners, where the pause button and the health bar are, the arrows slide along the edge clear of them.
TEST_F(Hud, ArrowsOnTheEdgeKeepOffTheHud) {
    StartStage();
    const auto arrows = FindComponent<EdgeArrowController>();
    const auto enemy = arrows->EnemiesTransform().at(0);
    const auto arrow = arrows->EdgeArrows().at(0);
    const auto view = Build(R"({"components": {"Camera": {}}})");
    // Two points lie off the top corners, where the HUD is, and one off the bottom right.
    for (const Vec2& viewport : {Vec2(1.2f, 1.2f), Vec2(-0.2f, 1.2f), Vec2(1.3f, -0.1f)}) {
        LookSoThatItStandsAt(*view, *enemy, viewport);
        Step(2);
        ASSERT_TRUE(arrow->IsActive());
        const Vec2 seen = ToVec2(Camera::Main()->WorldToViewportPoint(arrow->Position()));
        for (const Rect& cover : ScreenCover::Areas())
            EXPECT_FALSE(cover.Contains(seen)) << viewport.x << ", " << viewport.y << " lands at " << seen.x << ", " << seen.y;
    }
}

// A pack off one side, as a narrow screen often has it, shows one arrow for each of its enemies, side by side.
TEST_F(Hud, ArrowsOfAPackStandApartOnTheEdge) {
    StartStage(1);
    const auto enemies = Level().AliveEnemies();
    ASSERT_GE(enemies.size(), 3u);
    const Vec2 pack = Camera::Main()->ViewportToWorldPoint({1.4f, 0.5f});
    // The enemies stand only 0.05 apart in height, far closer than the arrows may be, so the
    // arrows have to be spread out.
    for (size_t i = 0; i < enemies.size(); ++i) enemies[i]->SetPosition(ToVec3(pack + Vec2(0, 0.05f * i)));
    Step();

    std::vector<Ref<SceneObject>> shown;
    for (const auto& arrow : FindComponent<EdgeArrowController>()->EdgeArrows())
        if (arrow->IsActive()) shown.push_back(arrow);
    ASSERT_EQ(shown.size(), enemies.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(shown[i]->Position()).x, 1, 0.01f) << "on the right edge";
        for (size_t j = 0; j < i; ++j) {
            const float apart = Distance(shown[i]->Position2D(), shown[j]->Position2D());
            // The gap grows with the larger arrow of the pair: at a scale of 0.8 it must exceed
            // 0.48.
            EXPECT_GT(apart, 0.6f * std::max(shown[i]->LocalScale().x, shown[j]->LocalScale().x)) << i << " and " << j;
        }
    }
}

TEST_F(Hud, ShowsTheWeaponInHandAndTheOthersInTurn) {
    StartQuietStage();
    const PlayerRuntimeStats& stats = GlobalStatsManager::PlayerStats();
    const auto iconOf = [&](int slot) { return stats.EquipedWeapons.at(slot)->GetWeaponData()->Icon(); };

    Player().Weapons()->EquipWeapon(0);
    Play("key Space 1");
    // Had no shot been fired, the label could show the full magazine and still match.
    ASSERT_LT(stats.CurrentAmmo[0], stats.MaxAmmo()[0]);
    EXPECT_EQ(TextAt("Keys/Weapon/Figures/Count/Ammo"), std::to_string(stats.CurrentAmmo[0]));
    EXPECT_EQ(TextAt("Keys/Weapon/Figures/Count/Capacity"), std::to_string(stats.MaxAmmo()[0]));

    Player().Weapons()->EquipWeapon(2);
    Play("key Space 1");
    // The weapon in slot 2 shows no count and no capacity, so the figures of the one before must
    // be cleared.
    EXPECT_EQ(TextAt("Keys/Weapon/Figures/Count/Ammo"), "");
    EXPECT_FALSE(FindObject("Keys/Weapon/Figures/Count/Capacity"));
    EXPECT_EQ(ImageAt("Keys/Weapon/Icon").GetSprite(), iconOf(2));
    // After the last slot the turn goes back to the first, so slot 0 is next.
    EXPECT_EQ(ImageAt("Keys/Moves/Swap/Next/Icon").GetSprite(), iconOf(0));
    // The factor 1.f forces a floating-point division; with integers, 3 of 4 rounds would give 0.
    EXPECT_FLOAT_EQ(ImageAt("Keys/Moves/Swap/Next/Track/Ammo").FillAmount(), 1.f * stats.CurrentAmmo[0] / stats.MaxAmmo()[0]);
}

TEST_F(Hud, WarnsOfAStageAboveThePlayersRankOrAHigherDifficulty) {
    StartStage();
    EXPECT_FALSE(FindObject("Status/Danger"));
    StartStage(FirstBossStage);
    ASSERT_TRUE(FindObject("Status/Danger"));
    EXPECT_NE(TextAt("Danger/Label"), "Danger Lv. 0");

    // The rank is raised far enough to cover the stage, so the warning that remains comes from the
    // difficulty alone. Both values are set before the stage starts.
    Save().SetCurrency(ECurrencyType::Allegiance, GlobalStatsManager::GetTotalAllegianceAtLevel(40));
    Save().SetDifficulty(1);
    StartStage();
    EXPECT_EQ(TextAt("Danger/Label"), "Danger Lv. 0");
}

TEST_F(Hud, TheDevelopersPanelIsHiddenUntilAskedFor) {
    StartStage();
    // An ordinary search skips inactive objects and finds nothing; the next line has to include
    // them to reach the panel and switch it on.
    EXPECT_FALSE(FindComponent<GameplayDebugWindowController>());
    FindComponent<GameplayDebugWindowController>(Search::IncludeInactive)->Owner().SetActive(true);
    Step(2);
    EXPECT_NE(TextAt("Stats/Body").find("- 100%"), std::string::npos);
    EXPECT_NE(TextAt("Stats/Body").find("\n BurstFireRate: "), std::string::npos);
}

}  // namespace
