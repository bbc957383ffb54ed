#include "run/ordering/see_through_prop.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "run/level/gameplay_scene_initializer.h"
#include "run/level/level_manager.h"
#include "run/level/section_manager.h"

REGISTER_TYPE(SeeThroughProp) {}

namespace {
constexpr float Faded = 0.45f;
constexpr float FadeSpeed = 6;  // Of the whole way, a second.
// What must show of the player, a chest or an enemy: the body from the feet up.
constexpr Vec2 BodyHalfWidth(0.3f, 0);
constexpr float BodyHeight = 1;
constexpr float FarAway = 8;
// How often it looks again for chests and enemies behind it, and how long it naps when nothing is near.
constexpr float LookEvery = 0.3f;
}  // namespace

void SeeThroughProp::OnStart() { _sprite = GetComponent<SpriteRenderer>(); }

bool SeeThroughProp::Covers(Vec2 feet) const {
    // In front means lower on the screen, since the lower is drawn over the higher.
    const Rect body = Rect::FromCorners(feet - BodyHalfWidth, feet + BodyHalfWidth + Vec2(0, BodyHeight));
    return Owner().Position2D().y < feet.y && _sprite->WorldBounds().Overlaps(body);
}

bool SeeThroughProp::CoversAChestOrAnEnemy() const {
    const auto level = LevelManager::Instance();
    const auto section = level ? level->CurrentSection() : nullptr;
    if (!section) return false;
    const auto covered = [this](const Ref<SceneObject>& thing) { return thing && thing->IsActive() && Covers(thing->Position2D()); };
    return std::ranges::any_of(section->Chests(), covered) || std::ranges::any_of(level->AliveEnemies(), covered);
}

void SeeThroughProp::LateUpdate() {
    if (!_sprite) return;
    if (!_player) {
        const auto run = GameplaySceneInitializer::Instance();
        _player = run ? run->Player() : nullptr;
        if (!_player) return;
    }
    if (Time::Now() >= _nextLook) {
        _nextLook = Time::Now() + LookEvery;
        _coversOthers = CoversAChestOrAnEnemy();
    }
    const Vec2 feet = _player->Position2D();
    // Far from the player and over nothing, a prop looks again a moment later: most of a room's props are, most of the time.
    if (_alpha == 1 && !_coversOthers && Distance(feet, Owner().Position2D()) > FarAway) return SleepUntil(_nextLook);
    _isSeeThrough = _coversOthers || Covers(feet);
    const float wanted = _isSeeThrough ? Faded : 1;
    if (_alpha == wanted) return;
    _alpha = MoveTowards(_alpha, wanted, FadeSpeed * Time::Delta());
    _sprite->SetColor(_sprite->GetColor().WithAlpha(_alpha));
}
