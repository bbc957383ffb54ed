// What the pregame screen needs of its scene and of the stages that it shows.
#include <cmath>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "combat/damage/element_icon.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "meta/quorins/quorin_loadout_selection_element.h"
#include "progress/characters/character_card.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_data.h"
#include "shell/pregame/character_selection_button.h"
#include "shell/pregame/loadout_selection_element.h"
#include "shell/pregame/pregame_screen_loadout_manager.h"
#include "shell/pregame/pregame_screen_manager.h"
#include "shell/pregame/pregame_screen_player_manager.h"

namespace {

constexpr size_t ElementCells = 4;  // Two strong, then two weak.
// Holds for the weapon cells and the Quorin cells alike. The messages spell the number out as
// "three", so they must change along with it.
constexpr size_t LoadoutCells = 3;

// True if no entry is null. An empty list also gives true, which is why the callers compare the
// size as well.
template <class List>
bool AllSet(const List& list) {
    return std::ranges::all_of(list, [](const auto& entry) { return static_cast<bool>(entry); });
}

// Logs if the rule does not hold and then returns as usual, so a caller must still guard itself
// before it reads what was reported missing.
void Require(bool holds, const std::string& file, const Component& component, std::string_view field,
             std::string_view rule) {
    if (!holds) Log::Error("{}: {}: {}: {}", file, component.DebugName(), field, rule);
}

// The card's turn waits for fixed times; a longer clip would be cut off by the next one.
void CheckCard(const std::string& file, const PregameScreenPlayerManager& panel) {
    // Each step yields an empty Ref when the one before it is empty, so a missing card, animator
    // or controller ends in the single message below.
    const auto card = panel.Card();
    const auto animator = card ? card->GetAnimator() : Ref<Animator>();
    const auto controller = animator ? animator->Controller() : Ref<AnimatorController>();
    Require(static_cast<bool>(controller), file, panel, "_characterCard", "needs a card with an animator");
    if (!controller) return;
    for (const auto& [state, seconds] : {std::pair{"SpinOut", 0.222f}, std::pair{"SpinIn", 0.167f}}) {
        const auto& clips = controller->Graph().clips;
        // Searches the clips by their name, so the clip must be called exactly like the state.
        const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
        // The test against the end comes first, since the length can only be read from a clip that
        // was found. The length may differ by less than 0.01 s: for "SpinOut", 0.225 s passes and
        // 0.24 s is reported.
        Require(clip != clips.end() && std::abs(clip->length - seconds) < 0.01f, file, panel, "_characterCard",
                fmt::format("the animator needs a state \"{}\" of {} s", state, seconds));
    }
}

void CheckPlayerPanel(const std::string& file, const PregameScreenPlayerManager& panel) {
    // The weapon and Quorin cells are demanded of pregame panels only; the buttons and the card
    // below are checked on the other panels too.
    if (panel.IsPregame()) {
        Require(panel.WeaponCells().size() == LoadoutCells && AllSet(panel.WeaponCells()), file, panel,
                "_loadoutSelectionElements", "needs a cell for each of the three weapon slots");
        Require(panel.QuorinCells().size() == LoadoutCells && AllSet(panel.QuorinCells()), file, panel,
                "_quorinLoadoutSelectionElements", "needs a cell for each of the three Quorin slots");
    }
    const auto& buttons = panel.CharacterButtons();
    const auto& characters = GlobalStatsManager::AllCharacters();
    Require(buttons.size() == characters.size() && AllSet(buttons), file, panel, "_characterSelectionButtons",
            fmt::format("needs a button for each of the {} characters", characters.size()));
    // Stops at the shorter list, since a wrong count has been reported but not ruled out: with
    // five buttons and six characters, entries 0 to 4 are compared.
    for (size_t i = 0; i < std::min(buttons.size(), characters.size()); ++i) {
        // An empty entry was already reported by AllSet above.
        if (!buttons[i]) continue;
        // The order matters: the button at an index must choose the character at the same index,
        // so reordering the characters means reordering the buttons.
        Require(buttons[i]->Character() == characters[i]->Character(), file, panel, "_characterSelectionButtons",
                fmt::format("entry {} must choose {}", i, EnumName(characters[i]->Character())));
    }
    CheckCard(file, panel);
}

const CheckRule screen("pregame screen", [](const Content& content) {
    content.ForEach<PregameScreenManager>([](const std::string& file, const PregameScreenManager& screen) {
        Require(screen.ElementCells().size() == ElementCells && AllSet(screen.ElementCells()), file, screen,
                "_elements", "needs four element icons: two strong, then two weak");
        Require(static_cast<bool>(screen.PlayerPanel()), file, screen, "_playerManager", "is missing");
        Require(static_cast<bool>(screen.LoadoutGrid()), file, screen, "_loadoutManager", "is missing");
    });
    // Panels are visited by their own type, so one that no PregameScreenManager refers to is
    // checked as well.
    content.ForEach<PregameScreenPlayerManager>(CheckPlayerPanel);
});

// The screen shows two of each, and always the first.
const CheckRule stageElements("stage elements", [](const Content&) {
    for (const auto& stage : GlobalStatsManager::AllStages()) {
        // The pairs hold the addresses of the stage's lists, which avoids copying them, and carry
        // the field name for the message.
        for (const auto& [field, elements] : {std::pair{"_strongElements", &stage->StrongElements()},
                                              std::pair{"_weakElements", &stage->WeakElements()}}) {
            Demand(!elements->empty() && elements->size() <= 2, *stage, field, "needs one or two elements");
            // A list holding only none has one entry and passes the size check above, so it has to
            // be caught here.
            Demand(std::ranges::count(*elements, EElement::none) == 0, *stage, field, "cannot hold none");
        }
    }
});

}  // namespace
