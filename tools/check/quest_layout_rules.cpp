// Where the quest managers and the reward counter must sit in the menu. The managers are kept across scene loads,
// which only a root object can be, and take their notices along; the counter goes on counting after the quests screen
// has closed, so it must not be hidden with it.
#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "engine/ui/canvas.h"
#include "meta/quests/daily_quests_manager.h"
#include "meta/quests/main_quests_manager.h"
#include "meta/quests/quest_button.h"
#include "meta/quests/quests_screen.h"
#include "meta/quests/runes_tooltip.h"

namespace {

template <class Manager>
void CheckManager(const Content::Tree& tree) {
    for (const auto& manager : tree.root->GetComponentsInChildren<Manager>(Search::IncludeInactive)) {
        const SceneObject& owner = manager->Owner();
        const Inspection here(fmt::format("{}: {}", tree.file, owner.Name()));
        const bool isRoot = tree.isScene ? owner.IsRoot() : &owner == tree.root.Get();
        here.Demand(isRoot, "the quest manager is kept across loads, so it must be a root object");
        here.Demand(owner.GetComponent<Canvas>(), "the quest manager needs a canvas of its own for its notices");
        const Ref<QuestButton>& notice = FieldOf<Ref<QuestButton>>(*manager, "_questNotification");
        here.At("_questNotification").Demand(notice && notice->Owner().IsChildOf(owner), "must lie below the manager");
    }
}

const CheckRule questLayout("quest managers and counter", [](const Content& content) {
    for (const Content::Tree& tree : content.trees) {
        CheckManager<DailyQuestsManager>(tree);
        CheckManager<MainQuestsManager>(tree);
    }
    content.ForEach<QuestsScreen>([](const std::string& file, QuestsScreen& screen) {
        const Ref<RunesTooltip>& counter = FieldOf<Ref<RunesTooltip>>(screen, "_runesTooltip");
        // A template leaves the counter to the scene that places it.
        if (!counter && !file.starts_with("scenes/")) return;
        Inspection(fmt::format("{}: {}", file, screen.Owner().Name()))
            .At("_runesTooltip")
            .Demand(counter && !counter->Owner().IsChildOf(screen.Owner()),
                    "the reward counter must lie outside the quests screen, which it outlives");
    });
});

}  // namespace
