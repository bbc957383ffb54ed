/*
 * Polls the player's stats late in each frame and redraws the figures, the bar and its colour only
 * when the rounded health differs from what is on show. SetPlayer supplies the source, and until
 * then nothing is drawn.
 */
#include "run/hud/health_display.h"

#include "combat/characters/character_data_controller.h"
#include "combat/damage/stats_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/text/format.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progress/characters/character_sheet.h"
#include "run/hud/lifebar_canvas.h"
#include "engine/reflection/describe.h"

REGISTER_TYPE(HealthDisplay) {
    FIELD(_portrait);
    FIELD(_avatars);
    FIELD(_bar);
    FIELD(_fill);
    FIELD(_healthText);
    FIELD(_healthyColor);
    FIELD(_lowColor);
}

void HealthDisplay::SetPlayer(Ref<CharacterDataController> player) { _player = player; }

// Hits, heals, power-ups, Quorins and a revive all change these, so looking is surer than listening.
void HealthDisplay::LateUpdate() {
    if (!_player) return;
    _portrait->SetSprite(_avatars.at(static_cast<size_t>(_player->GetCharacterSheet()->Character())));

    const auto stats = _player->Stats();
    // Rounding up keeps a living player from reading 0: 0.2 of 100 shows as "1 / 100". Health
    // below zero shows as 0.
    const Vec2Int health(std::max(0, CeilToInt(stats->CurrentHealth())), CeilToInt(stats->MaxHealth()));
    // `_shown` starts at -1, which the clamped health can't equal, so the first pass draws.
    if (health == _shown) return;
    _shown = health;
    _healthText->SetText(Format("{0} / {1}", health.x, health.y));
    _bar->SetNormalizedValue(stats->HealthPercentage());
    _fill->SetColor(stats->HealthPercentage() > LifebarCanvas::LowHealth ? _healthyColor : _lowColor);
}
