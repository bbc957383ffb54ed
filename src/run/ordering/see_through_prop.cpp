#include "run/ordering/see_through_prop.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflection/describe.h"
#include "run/level/gameplay_scene_initializer.h"

REGISTER_TYPE(SeeThroughProp) {}

namespace {
constexpr float Faded = 0.45f;
constexpr float FadeSpeed = 6;  // Of the whole way, a second.
// What of the player must show: the body from the feet up.
constexpr Vec2 PlayerHalfWidth(0.3f, 0);
constexpr float PlayerHeight = 1;
constexpr float FarAway = 8;
constexpr float FarNap = 0.3f;
}  // namespace

void SeeThroughProp::OnStart() { _sprite = GetComponent<SpriteRenderer>(); }

void SeeThroughProp::LateUpdate() {
    if (!_sprite) return;
    if (!_player) {
        const auto run = GameplaySceneInitializer::Instance();
        _player = run ? run->Player() : nullptr;
        if (!_player) return;
    }
    const Vec2 feet = _player->Position2D();
    // Far from the player, a prop looks again a moment later: most of a room's props are, most of the time.
    if (_alpha == 1 && Distance(feet, Owner().Position2D()) > FarAway) return SleepUntil(Time::Now() + FarNap);
    // In front means lower on the screen, since the lower is drawn over the higher.
    const Rect body = Rect::FromCorners(feet - PlayerHalfWidth, feet + PlayerHalfWidth + Vec2(0, PlayerHeight));
    _isSeeThrough = Owner().Position2D().y < feet.y && _sprite->WorldBounds().Overlaps(body);
    const float wanted = _isSeeThrough ? Faded : 1;
    if (_alpha == wanted) return;
    const float step = FadeSpeed * Time::Delta();
    _alpha = wanted < _alpha ? std::max(wanted, _alpha - step) : std::min(wanted, _alpha + step);
    _sprite->SetColor(_sprite->GetColor().WithAlpha(_alpha));
}
