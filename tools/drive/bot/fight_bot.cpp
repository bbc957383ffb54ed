/*
 * Plays a run by looking at the game, acting on what it sees and letting some frames pass, over
 * and over until the end screen. A look first notes progress and lost health, then deals with a
 * dialogue or popup, and failing those walks, evades and shoots. Fight or RunErrands gives a wish,
 * GetUnstuck may replace it with a detour, and Footwork bends it round danger before the hands
 * carry it out. The steps share _clock and _progressAt: whatever counts as progress resets the
 * latter, which makes the bot careful again and puts off giving up.
 */
#include "drive/bot/fight_bot.h"

#include "combat/characters/character_data_controller.h"
#include "combat/characters/character_movement_controller.h"
#include "combat/damage/stats_controller.h"
#include "combat/weapons/weapons_controller.h"
#include "drive/bot/footwork.h"
#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/screen_reader.h"
#include "enemies/evasions/evasion_controller.h"
#include "engine/core/time.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "progress/stages/stage_data.h"
#include "progress/weapons/weapon_sheet.h"
#include "run/end/end_game_scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "run/hud/game_ui_manager.h"
#include "run/interaction/interaction_behaviour.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"
#include "run/loading/global_loading_manager.h"
#include "run/loot/drops/drop_behaviour.h"
#include "run/loot/loot_items.h"
#include "run/pause/menu_pause.h"
#include "run/portal/portal_controller.h"
#include "run/scene_instance.h"

namespace {

constexpr float StuckSeconds = 60;

uint64_t Seed() { return Application::Settings().seed.value_or(1); }

// Null when there are none, since std::ranges::min must not be given an empty range.
Ref<SceneObject> Nearest(const std::vector<Ref<SceneObject>>& objects, Vec2 position) {
    const auto distance = [&](const Ref<SceneObject>& object) { return Distance(object->Position2D(), position); };
    return objects.empty() ? nullptr : std::ranges::min(objects, {}, distance);
}

bool HasLineOfFire(Vec2 from, const StatsController& target) {
    constexpr float ShotRadius = 0.15f;
    const Vec2 muzzle = from + Vec2(0, 0.3f);
    // A circle is swept along this way rather than a thin line, so a gap too narrow for a shot
    // does not count as open.
    const Vec2 way = ToVec2(target.TargetPosition()) - muzzle;
    return !Physics::CircleCast(muzzle, ShotRadius, way, Length(way), LayerMask::Of({"ProjectileBlockers"}));
}

// The medkits and ammunition on the floor that are worth leaving a fight for.
std::vector<Ref<SceneObject>> WantedSupplies(const CharacterDataController& player) {
    const bool wantsHealth = player.Stats()->HealthPercentage() < 0.5f;
    // Gunner leaves the sidearm once another weapon has over a tenth of its rounds, so a sidearm
    // in hand stands for a want of ammunition.
    const bool wantsAmmo = player.Weapons()->CurrentWeaponSheet()->WeaponType() == EWeaponType::sidearm;
    std::vector<Ref<SceneObject>> supplies;
    if (!wantsHealth && !wantsAmmo) return supplies;
    for (const auto& drop : FindComponents<DropBehaviour>()) {
        const LootBase* loot = drop->GetLootBase().get();
        const bool isWanted = (wantsHealth && dynamic_cast<const LootMedkit*>(loot)) ||
                              (wantsAmmo && dynamic_cast<const LootAmmo*>(loot));
        if (isWanted && Footwork::CanReach(player.Owner().Position2D(), drop->Owner().Position2D())) {
            supplies.push_back(drop->Owner());
        }
    }
    return supplies;
}

// A popup lists what it offers before its way out, so this revives, or takes a power-up. The HUD is no popup.
Ref<SceneObject> FirstPopupChoice() {
    for (const Ref<SceneObject>& choice : ScreenReader::Tappable()) {
        const bool isHud = choice->GetComponentInParent<GameUIManager>() || choice->GetComponentInParent<Menu_Pause>();
        if (!isHud) return choice;
    }
    return {};
}

}  // namespace

FightBot::FightBot(Driver& driver, EDevice device, EPlayerSkill skill)
    : _driver(driver),
      _skill(Skill::Of(skill)),
      _dice(Seed() * 7919),
      _hands(device),
      _threats(_skill, Seed()),
      _gunner(_skill.firesWheneverItSees) {}

void FightBot::Play(float seconds) {
    const float start = Time::UnscaledNow();
    while (!SceneInstance<EndGameSceneManager>()) {
        _clock = Time::UnscaledNow() - start;
        if (_clock > seconds) throw CommandFailed(fmt::format("no end within {} s: {}", seconds, Report()));
        // Loading counts towards this too: Act then returns before WatchProgress, and _progressAt
        // stands still.
        if (SecondsWithoutProgress() > StuckSeconds) {
            throw CommandFailed(fmt::format("stuck for {} s: {}", StuckSeconds, Report()));
        }
        Act();
        _driver.Step(_skill.framesPerLook);
    }
    _hands.LetGo();
    _doing = "at the end screen";
}

void FightBot::Act() {
    const auto level = LevelManager::Instance();
    if (!level || !level->Player() || GlobalLoadingManager::Instance()->IsLoading()) return;
    WatchProgress(*level);

    const CharacterDataController& player = *GameplaySceneInitializer::Instance()->PlayerData();
    const float health = std::max(0.f, player.Stats()->CurrentHealth());
    // Health won back gives a negative difference, which counts as 0: going from 100 to 70, 90 and
    // 60 adds 30, 0 and 30. The first look adds nothing, as _health starts at 0.
    _harm += std::max(0.f, std::exchange(_health, health) - health);
    const bool isHeldUp = player.Stats()->Dead() || Time::Scale() == 0 || !player.CanMove.Free();
    // This comes before the check for death, since the popup that offers a revive is up while the
    // player is dead.
    if (ReadDialogue() || AnswerScreen(isHeldUp)) return;
    if (player.Stats()->Dead()) return _hands.LetGo();

    const Vec2 position = player.Owner().Position2D();
    const std::vector<Ref<SceneObject>>& enemies = level->AliveEnemies();
    _threats.Look(position, enemies);
    Vec2 wish = enemies.empty() ? RunErrands(position, *level) : Fight(player, enemies);
    // A player who is held up would seem to walk without getting anywhere; a zero wish keeps
    // GetUnstuck from starting a detour over it.
    wish = GetUnstuck(position, isHeldUp ? Vec2(0, 0) : wish);

    // The longer nothing comes of being careful, the bolder: the only way on may lead over spikes.
    const float daring = 1 + std::max(0.f, SecondsWithoutProgress() - 5);
    const float speed = player.Movement()->CharacterSpeed() * player.Movement()->SpeedMultiplier();
    // daring is 1 for the first five seconds without progress and then grows by one a second, to
    // 11 after 15 seconds.
    const Footwork::Step step = Footwork::Choose(_threats, position, speed, wish, _direction, daring);
    _direction = step.direction;
    _hands.Move(_direction);

    constexpr float LastMoment = 0.2f;
    // The dice are rolled on looks where a hit is due within LastMoment even on the chosen step,
    // so a threat that lasts several looks gets several rolls.
    const bool evades = step.risk.firstHit <= LastMoment && _dice.Value() <= _skill.evasionChance;
    if (evades && player.GetComponent<EvasionController>()->Cooldown() <= 0) _hands.Tap(Hands::Button::Evade);
    _gunner.Act(_hands, player, !enemies.empty(), !_threats.EnemiesInSight().empty());
}

// Tells whether a popup is up, and answers it once it has been there for ReadingTime. While it
// stays, the answer is repeated at that interval. _progressAt moves when the choice changes but
// not with a repeat, so a popup that does not react ends in Play's stuck error.
bool FightBot::AnswerScreen(bool isHeldUp) {
    constexpr float ReadingTime = 0.6f;
    // Reading the screen is slow, and few popups leave the player free.
    if (!isHeldUp && _answering.IsEmpty() && _clock - _screenReadAt < ReadingTime) return false;
    _screenReadAt = _clock;

    const Ref<SceneObject> choice = FirstPopupChoice();
    if (std::exchange(_answering, choice) != choice) _progressAt = _answeredAt = _clock;
    if (!choice) return false;
    _doing = "answering " + choice->Path();
    _hands.LetGo();
    if (_clock - _answeredAt < ReadingTime) return true;

    _answeredAt = _clock;
    // A touch goes to the choice that was found; the pad and the keys press submit, which names no
    // choice.
    if (_hands.Device() == EDevice::touch) {
        Stroke(_driver, ScreenReader::CenterOf(*choice));
    } else {
        _hands.Submit();
    }
    return true;
}

// A line of a story scene goes on with a tap anywhere, or the submit key.
bool FightBot::ReadDialogue() {
    constexpr float ReadingTime = 0.6f;
    // The box takes touches until it has faded away.
    const Ref<DialoguePanel> box = FindComponent<DialoguePanel>();
    if (!box) return false;
    _doing = "reading a dialogue";
    _hands.LetGo();
    const Ref<DialoguePanel> line = DialoguePanel::Active();
    // Still true with no line active, so that the bot neither walks nor shoots while the box
    // fades.
    if (!line) return true;
    if (_clock - _answeredAt < ReadingTime) return true;
    // Each answer counts as progress, so a long scene does not seem stuck; one without end runs
    // into Play's time limit.
    _progressAt = _answeredAt = _clock;
    if (_hands.Device() == EDevice::touch) {
        Stroke(_driver, ScreenReader::CenterOf(line->Box()->Owner()));
    } else {
        _hands.Submit();
    }
    return true;
}

// Supplies come first, then the search for an enemy, then the approach, and circling last. The
// list of enemies must not be empty, because the search uses the nearest one unchecked; Act sees
// to that.
Vec2 FightBot::Fight(const CharacterDataController& player, const std::vector<Ref<SceneObject>>& enemies) {
    const Vec2 position = player.Owner().Position2D();
    if (const auto supplies = Nearest(WantedSupplies(player), position)) {
        _doing = "fetching supplies";
        return Footwork::WayTo(position, supplies->Position2D());
    }

    if (_threats.EnemiesInSight().empty()) {
        // The arrows at the screen's edge show the way to those out of sight.
        const Ref<SceneObject> unseen = Nearest(enemies, position);
        _doing = fmt::format("looking for {}", unseen->Name());
        return Footwork::WayTo(position, unseen->Position2D());
    }
    const Ref<SceneObject> enemy = Nearest(_threats.EnemiesInSight(), position);
    const Vec2 toEnemy = enemy->Position2D() - position;
    _doing = fmt::format("fighting {}, {:.1f} away", enemy->Name(), Length(toEnemy));

    // Shots that do no harm are taken for misses, and mended by going nearer.
    const float patience = Lerp(1.f, 0.4f, (SecondsWithoutProgress() - 4) / 6);
    // The bot fights from within 85% of its weapon's range and from no farther than 5. A range of
    // 10 gives 5, and after 7 seconds without progress, halfway through the Lerp, 3.5.
    const float farthest = std::min(0.85f * player.Weapons()->CurrentWeaponRange(), 5.f) * patience;
    if (Length(toEnemy) > farthest || !HasLineOfFire(position, *enemy->GetComponent<StatsController>())) {
        return Footwork::WayTo(position, enemy->Position2D());
    }

    const Vec2 inwards = Normalized(toEnemy);
    const float tooNear = Clamp01((0.8f * farthest - Length(toEnemy)) / 1.5f);
    // Sideways round the enemy, with a part outwards that grows as the enemy gets nearer. With
    // farthest at 5 it is a plain circle from 4 away on; at 3.25 tooNear is 0.5, which gives 0.75
    // outwards to 1 sideways.
    const auto circle = [&](float sense) { return Normalized(Rotated(inwards, -90 * sense) - inwards * 1.5f * tooNear); };
    constexpr float LookAhead = 1.2f;
    const float room = Footwork::RoomAhead(position, circle(_circling), LookAhead);
    // Turns round when less than 0.6 is free ahead. The other way must be freer by more than 0.3,
    // or the bot would dither between two tight sides.
    if (room < LookAhead / 2 && Footwork::RoomAhead(position, circle(-_circling), LookAhead) > room + 0.3f) {
        _circling = -_circling;
    }
    return circle(_circling);
}

// Stays with one errand until it is gone, inactive or given up, then picks the nearest of the
// rest, and heads for the open portal when none is left.
Vec2 FightBot::RunErrands(Vec2 position, const LevelManager& level) {
    constexpr float ErrandSeconds = 12;
    constexpr float Arrived = 0.3f;
    if (_errand && _clock - _errandSince > ErrandSeconds) _givenUp.insert(_errand);
    if (!_errand || !_errand->IsActive() || _givenUp.contains(_errand)) {
        // The end of an errand counts as progress even when it was given up, so several hopeless
        // ones in a room do not add up to StuckSeconds.
        if (!_errand.IsEmpty()) _progressAt = _clock;
        _errand = NearestErrand(position, level);
        _errandSince = _clock;
    }

    const Ref<SceneObject> portal = level.Portal()->Owner();
    const bool isOpen = portal->IsActive() && level.Portal()->CurrentSection() == level.CurrentSection();
    const Ref<SceneObject> goal = _errand ? _errand : isOpen ? portal : nullptr;
    _doing = goal ? "going to " + goal->Path() : "waiting for enemies or a portal";
    if (!goal) return {};

    const auto target = goal->GetComponent<InteractionBehaviour>();
    if (target && target->IsPlayerInside()) return {};
    if (Distance(position, goal->Position2D()) > Arrived) return Footwork::WayTo(position, goal->Position2D());
    if (goal == portal && level.CurrentSectionIndex() < level.SectionCount()) {
        // It has not noticed the player, who must step off and on again.
        _detour = DirectionAt(_clock * 100);
        // Act calls GetUnstuck next, which walks this detour despite the zero wish returned here.
        // Its heading comes from the clock, so that another try goes another way.
        _detourUntil = _clock + 0.4f;
    }
    return {};
}

// Chests, power-ups and loot.
Ref<SceneObject> FightBot::NearestErrand(Vec2 position, const LevelManager& level) const {
    std::vector<Ref<SceneObject>> errands;
    for (const auto& target : FindComponents<InteractionBehaviour>()) errands.push_back(target->Owner());
    for (const auto& drop : FindComponents<DropBehaviour>()) errands.push_back(drop->Owner());
    // The portal is left out because RunErrands turns to it when no errand remains; as an errand
    // it could be chosen before the loot, or given up.
    std::erase_if(errands, [&](const Ref<SceneObject>& errand) {
        return errand == &level.Portal()->Owner() || _givenUp.contains(errand) ||
               !Footwork::CanReach(position, errand->Position2D());
    });
    return Nearest(errands, position);
}

// Something that the mesh does not know of is in the way when walking leads nowhere.
Vec2 FightBot::GetUnstuck(Vec2 position, Vec2 wish) {
    // Standing still on purpose, or getting more than 0.6 from the anchor, starts the wait afresh.
    if (wish == Vec2(0, 0) || Distance(position, _anchor) > 0.6f) {
        _anchor = position;
        _anchoredAt = _clock;
    } else if (_clock - _anchoredAt > 1.5f) {
        // After 1.5 seconds near the anchor the bot walks for half a second at 100 degrees to its
        // wish, a little backwards, and then has a second to try the wish again. Flipping
        // _circling takes the other side next time, and turns Fight's circle round as well.
        _anchoredAt = _clock;
        _circling = -_circling;
        _detour = Rotated(wish, _circling * 100);
        _detourUntil = _clock + 0.5f;
    }
    return _clock < _detourUntil ? _detour : wish;
}

void FightBot::WatchProgress(const LevelManager& level) {
    float enemyHealth = 0;
    for (const auto& enemy : level.AliveEnemies()) enemyHealth += enemy->GetComponent<StatsController>()->CurrentHealth();
    // _section starts at -1, so the first room counts as entered too.
    const bool movedOn = std::exchange(_section, level.CurrentSectionIndex()) != level.CurrentSectionIndex();
    if (movedOn) _errand = {};
    // From the portal's cut to some seconds after the room's enemies have woken.
    constexpr float EntrySeconds = 1.3f + 5;
    if (movedOn && level.CurrentSectionIndex() < level.SectionCount()) {
        _entries.emplace_back(level.CurrentSection()->Owner().Parent()->Name(), 0);
        _enteredAt = _clock;
        _harmAtEntry = _harm;
    }
    // The entry is overwritten on each look until the time is up, and then stays: entering with 40
    // lost and having lost 55 in all by then leaves 15.
    if (!_entries.empty() && _clock - _enteredAt < EntrySeconds) _entries.back().second = _harm - _harmAtEntry;
    // Any change in the enemies' total counts, up or down. The exchange stands first because ||
    // would skip it on entering a room and leave _enemyHealth out of date.
    if (std::exchange(_enemyHealth, enemyHealth) != enemyHealth || movedOn) _progressAt = _clock;
}

std::string FightBot::Report() const {
    const auto level = LevelManager::Instance();
    if (!level || !level->Player()) return fmt::format("{}, in the scene {}", _doing, Scenes::ActiveName());
    const CharacterDataController& player = *GameplaySceneInitializer::Instance()->PlayerData();
    const SceneObject& section = *level->CurrentSection()->Owner().Parent();
    // Places are told from the room's own origin, wherever the room stands in the level.
    const Vec2 place = player.Owner().Position2D() - section.Position2D();
    // The index can reach the count: with 5 sections and an index of 5, the min makes the report
    // say 5 of 5, not 6.
    std::string report = fmt::format(
        "{} after {:.0f} s, section {} of {} ({}) at ({:.1f}, {:.1f}), health {:.0f}/{:.0f}, {:.0f} lost, holding {}, {}",
        level->GetStageData()->Name(), _clock, std::min(level->CurrentSectionIndex() + 1, level->SectionCount()),
        level->SectionCount(), section.Name(), place.x, place.y, player.Stats()->CurrentHealth(),
        player.Stats()->MaxHealth(), _harm, player.Weapons()->CurrentWeaponSheet()->Name(), _doing);
    report += "; lost on entering";
    for (const auto& [room, harm] : _entries) report += fmt::format(" {} {:.0f}", room, harm);
    if (!player.CanMove.Free() && !SceneInstance<EndGameSceneManager>()) report += "; cannot move: " + player.CanMove.ToString();
    for (const auto& enemy : level->AliveEnemies()) {
        const Vec2 at = enemy->Position2D() - section.Position2D();
        report += fmt::format("; {} lives at ({:.1f}, {:.1f}) with {:.0f}", enemy->Name(), at.x, at.y,
                              enemy->GetComponent<StatsController>()->CurrentHealth());
    }
    return report;
}
