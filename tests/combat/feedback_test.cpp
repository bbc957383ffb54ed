/*
 * Checks what the player sees and feels around a hit: pooled effects, damage numbers, flashes,
 * camera shake, changes of time scale and the elements panel. Effects are started through
 * EffectsManager or on a controller directly, and the tests then let frames or seconds pass and
 * count which effect objects are active. Pool, camera and time scale are shared by whatever runs
 * in the scene, so several tests check that a finished or stopped effect hands them back as it
 * found them.
 */
#include "combat/characters/character_animation_controller.h"
#include "combat/damage/element_icon.h"
#include "combat/damage/elements_tutorial.h"
#include "combat/effects/effect_data.h"
#include "combat/effects/effects_manager.h"
#include "combat/effects/particle_effect_controller.h"
#include "combat/feedback/blinkers.h"
#include "combat/feedback/damage_effect_config.h"
#include "combat/feedback/damage_text_effect_controller.h"
#include "combat/feedback/time_controller.h"
#include "engine/core/message_router.h"
#include "engine/core/time.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "progress/hub/collections_cache.h"
#include "support/arena_test.h"

namespace {

class FeedbackTest : public ArenaTest {
protected:
    static Ref<EffectData> Effect(const std::string& name) { return Resources::Load<EffectData>("Effects/Combat/" + name); }
    // Counts active effects only, while Made also counts the inactive ones waiting in the pool;
    // the two together tell reuse from new objects.
    static size_t Playing() { return FindComponents<EffectControllerBase>().size(); }
    static size_t Made() { return FindComponents<EffectControllerBase>(Search::IncludeInactive).size(); }
    // True only if every body part is fully lit. A false result therefore means that at least one
    // part is not, and a character without body renderers would count as flashing.
    static bool Flashes(Ref<CharacterDataController> character) {
        return std::ranges::all_of(character->Animation()->BodyRenderers(), [](const Ref<SpriteRenderer>& part) {
            return part->GetMaterial()->GetFloat("_BlinkStrength") == 1;
        });
    }
};

TEST_F(FeedbackTest, EffectsArePooledAndComeBackByThemselves) {
    for (const char* name : {"Heal", "Wisp"}) {
        // Taken anew for each name, because the objects made for the first effect stay in the pool
        // and would be counted with the second.
        const size_t before = Made();
        for (int round = 0; round < 2; ++round) {
            for (int play = 0; play < 4; ++play) EffectsManager::PlayOn(Effect(name), player->Owner());
            Step(3);
            EXPECT_EQ(Playing(), 4u) << name;
            Run(2);
            EXPECT_EQ(Playing(), 0u) << name;
        }
        // Eight plays leave only five new objects, so the second round must have reused those of
        // the first.
        EXPECT_EQ(Made(), before + 5) << name;
    }
    // The effects were played on the player, yet none may stay among its children, not even an
    // inactive one.
    EXPECT_FALSE(player->GetComponentInChildren<EffectControllerBase>(Search::IncludeInactive));
}

TEST_F(FeedbackTest, AnEffectWithoutParticlesEndsOnTheNextFrame) {
    const auto chime = SceneObject::Create("Chime")->AddComponent<ParticleEffectController>();
    int ends = 0;
    chime->OnEffectFinish.AddListener([&](Ref<EffectControllerBase>) { ++ends; });
    chime->PlayEffect();
    // The finish is not raised inside PlayEffect itself, so a caller can complete its own
    // bookkeeping first. Two steps later it has come exactly once.
    EXPECT_EQ(ends, 0);
    Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(FeedbackTest, ABurstLeavesOnceItsLastPieceHasLanded) {
    // The puff is over within 0.55 s; the rubble below it flies for 0.7 to 1 s.
    const auto rubble = Instantiate(Resources::LoadTemplate("effects/husk/rubble"));
    // At 0.65 s the puff is over but rubble is still flying, so the object must remain; at 1.15 s
    // even the slowest piece has landed.
    Run(0.65f);
    EXPECT_TRUE(rubble);
    Run(0.5f);
    EXPECT_FALSE(rubble);
}

TEST_F(FeedbackTest, AnEffectMayBeDelayedAndStoppedTwice) {
    const auto effects = EffectsManager::Instance();
    effects->PlayEffect(Effect("Heal"), OneShotEffectParameters{.localPosition = {2, 1, 0}, .delay = 0.5f},
                        EEffectType::oneShot);
    // The controller can already be fetched during the delay, although it does not count as
    // playing until the 0.5 s are over: not at 0.4 s, but at 0.6 s.
    const auto effect = effects->GetEffectByEffectData(Effect("Heal")).As<ParticleEffectController>();
    Run(0.4f);
    EXPECT_EQ(Playing(), 0u);
    Run(0.2f);
    EXPECT_TRUE(effect->Owner().IsActive());
    EXPECT_EQ(effect->Owner().Position2D(), Vec2(2, 1));

    effect->StopEffect();
    // If the second stop put the object into the pool again, two of the next four plays would
    // share it and only three would be active.
    effect->StopEffect();
    for (int play = 0; play < 4; ++play) EffectsManager::PlayAt(Effect("Heal"), {});
    EXPECT_EQ(Playing(), 4u) << "no object is handed out twice";
    // The parameters must be of the kind that the effect type calls for; sound parameters for a
    // one-shot effect are refused with an exception.
    EXPECT_ANY_THROW(effects->PlayEffect(Effect("Heal"), SoundEffectParameters{}, EEffectType::oneShot));
}

TEST_F(FeedbackTest, NumbersFanOutAndStartAgainAfterAPause) {
    const auto target = Spawn({4, 0});
    const auto hit = [&] {
        target->Stats()->TakeDamage(PlainHit(12.5f), {}, {});
        return EffectsManager::Instance()->GetEffectByEffectData(Effect("Number"));
    };
    // The hits land in the order written, since each declarator is finished before the next
    // begins. The first number appears over the target at x 4, the third to its right and the
    // fourth to its left.
    const auto first = hit(), second = hit(), third = hit(), fourth = hit();
    EXPECT_EQ(first->GetComponentInChildren<Label>()->Text(), "12");
    EXPECT_NEAR(first->Owner().Position().x, 4, 0.08f);
    EXPECT_GT(third->Owner().Position().x, 4.1f);
    EXPECT_LT(fourth->Owner().Position().x, 3.9f);
    const int firstOrder = DamageEffectConfig::Config()->InitialSortingOrder;
    // Each new number is drawn above the one before, so the latest stays readable where they
    // overlap.
    EXPECT_EQ(second->GetComponent<Canvas>()->SortingOrder(), firstOrder + 1);

    Run(1);
    EXPECT_EQ(Playing(), 0u);
    // After a pause the order starts from its initial value again; otherwise it would climb for as
    // long as the fight lasts.
    EXPECT_EQ(hit()->GetComponent<Canvas>()->SortingOrder(), firstOrder);
}

TEST_F(FeedbackTest, AHitJoltsAndFlashesTheWholeBodyOfItsVictimAlone) {
    const auto victim = Spawn({4, 0}), bystander = Spawn({4, 2});
    const auto body = victim->Owner().Find("Visual/Pivot/Upright/Body");
    Step();
    victim->Stats()->TakeDamage(PlainHit(1), {}, {0, 1});
    EXPECT_TRUE(Flashes(victim));
    EXPECT_FALSE(Flashes(bystander));
    // The push points up and the victim stands at y 0, so the body's height shows the jolt
    // directly.
    EXPECT_GT(body->Position().y, 0.05f);
    Run(0.3f);
    EXPECT_FALSE(Flashes(victim));
    EXPECT_NEAR(body->Position().y, 0, 0.001f);
}

TEST_F(FeedbackTest, ABlinkLoopsUntilItIsStoppedAndLeavesNoFlash) {
    const auto blinker = player->GetComponent<SpriteBlinker>();
    blinker->Blink(true);
    // Waiting for off, on, off and on proves that the blink repeats. It also ends on a lit frame,
    // so StopBlinkNow has a flash to clear.
    for (const bool on : {false, true, false, true}) EXPECT_TRUE(RunUntil([&] { return Flashes(player) == on; }, 0.2f));
    blinker->StopBlinkNow();
    EXPECT_FALSE(RunUntil([&] { return Flashes(player); }, 0.3f));
}

TEST_F(FeedbackTest, AShakeDiesDownUnlessItIsHeld) {
    const auto camera = FindComponent<VirtualCamera>();
    RaiseMessage(MessageTypes::OnScreenShake{1.5f, 99});
    Run(0.25f);
    // Half of the 1.5 is gone after a quarter of a second.
    EXPECT_NEAR(camera->NoiseAmplitude(), 0.75f, 0.06f);
    // With -1 the shake is held: a second later it is still exactly 0.5, and it takes the end of
    // the game to bring it to 0.
    RaiseMessage(MessageTypes::OnScreenShake{0.5f, -1});
    Run(1);
    EXPECT_EQ(camera->NoiseAmplitude(), 0.5f);
    RaiseMessage(MessageTypes::OnGameEnd{});
    Run(0.3f);
    EXPECT_EQ(camera->NoiseAmplitude(), 0);
}

TEST_F(FeedbackTest, AFreezeFrameNeitherEndsAPauseNorOutlastsItsScene) {
    TimeController::FreezeFrame();
    // The pause begins while a freeze frame is running, and a second freeze begins during the
    // pause. Neither may set the scale back to 1 when it ends.
    Time::SetScale(0);
    Step(5);
    TimeController::FreezeFrame();
    Step(5);
    EXPECT_EQ(Time::Scale(), 0);

    Time::SetScale(1);
    TimeController::FreezeFrame();
    TimeController::Instance()->Owner().SetActive(false);
    // No step runs after the deactivation, so the scale has to be right at once and cannot wait
    // for a later frame.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, SlowMotionSettlesAtHalfSpeedAndReturns) {
    TimeController::SlowDown();
    Step(15);
    // The scale slides down: halfway from 1 to 0.5 after 15 steps, and resting at exactly 0.5 by
    // step 45. The reset takes two steps at most.
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.03f);
    Step(30);
    EXPECT_EQ(Time::Scale(), 0.5f);
    TimeController::ResetSpeed();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FeedbackTest, TheElementsPanelTellsTheTruth) {
    const auto panel = Build(R"({"template": "ui/screen", "children": [{"template": "elements/tutorial"}]})")->Child(0);
    panel->GetComponent<ElementsTutorial>()->Show();
    Step();
    for (const EElement attack : ElementsTable::Elements()) {
        if (attack == EElement::none) continue;
        const auto rule = panel->Find("Window/Rules/" + EnumName(attack) + "Rule");
        for (const EElement defense : ElementsTable::Elements()) {
            const bool beats = ConfigurationsCache::GetElementsTable()->GetRelation(attack, defense) == ElementRelation::Strong;
            // Checked both ways: a strong pairing missing from the panel fails, and so does one
            // shown without the table backing it. An element's own name in its rule is not
            // counted, so the table must not make an element strong against itself.
            EXPECT_EQ(attack != defense && rule->Find(EnumName(defense)), beats) << rule->Name() << EnumName(defense);
        }
    }

    const auto icon = panel->GetComponentInChildren<ElementIcon>();
    icon->SetElement(EElement::Water);
    EXPECT_EQ(icon->GetComponentInChildren<Label>()->Text(), "Water");
    // Clearing comes after a real element, so a label left over from Water would be noticed.
    icon->SetElement(EElement::none);
    EXPECT_EQ(icon->GetComponentInChildren<Label>()->Text(), "");
}

}  // namespace
