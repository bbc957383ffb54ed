/*
 * Matches the HUD's icon slots to the Quorins in the player's run stats. It redraws the whole
 * strip on start, on enabling, after a revive and once enemies have finished spawning, so it keeps
 * no state of its own.
 */
#include "meta/quorins/quorin_display.h"

#include "combat/weapons/player_runtime_stats.h"
#include "engine/core/message_router.h"
#include "engine/reflection/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/quorins/quorin_data.h"
#include "progress/quorins/runtime_quorin.h"
#include "run/messages.h"

REGISTER_TYPE(QuorinDisplay) {
    FIELD(_quorinIcons);
    FIELD(_quorinBGs);
    FIELD(_layoutsToRebuildInOrder);
}

void QuorinDisplay::OnCreate() {
    AddHandler(Bind(this, [this](const MessageTypes::OnGameRevive&) { ShowEquippedQuorins(); }));
    AddHandler(Bind(this, [this](const MessageTypes::FinishedSpawningEnemies&) { ShowEquippedQuorins(); }));
}

void QuorinDisplay::ShowEquippedQuorins() {
    const auto& equipped = GlobalStatsManager::PlayerStats().EquipedQuorins;
    for (size_t i = 0; i < _quorinBGs.size() && i < _quorinIcons.size(); ++i) {
        // A slot past the end of the equipped list, or one holding null, is hidden and its icon
        // left alone.
        const bool worn = i < equipped.size() && equipped[i];
        _quorinBGs[i]->SetActive(worn);
        if (worn) _quorinIcons[i]->SetSprite(equipped[i]->Data()->Icon());
    }
    // Rebuilt after the loop, because hiding or showing slots changes what the layouts have to
    // arrange.
    for (const auto& layout : _layoutsToRebuildInOrder) layout->RebuildLayout();
}
