// The rules of the tutorials, the unlock onboarding and the logos per language.
#include <algorithm>

#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/assets/resources.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "utils/localization/labels/text_mesh_localizer.h"
#include "utils/localization/rosetta_stone.h"
#include "progress/stages/difficulty_data.h"
#include "shell/fonts/logo_selector.h"
#include "shell/tutorials/new_character_animation.h"
#include "shell/tutorials/tutorial_controller.h"
#include "shell/tutorials/tutorial_screen.h"
#include "shell/tutorials/tutorial_trigger.h"

namespace {

// What the game itself asks for; the triggers of the levels and the difficulties add theirs.
constexpr ETutorialKey Requested[] = {
    ETutorialKey::gundex,          ETutorialKey::gundexArrow,   ETutorialKey::gundex2,
    ETutorialKey::velmarRank,      ETutorialKey::quorinOnboarding, ETutorialKey::quorinUpgrade,
    ETutorialKey::quorinDungeonOnboarding, ETutorialKey::holloxOnboarding, ETutorialKey::areaUnlocked2,
    ETutorialKey::areaUnlocked3,   ETutorialKey::areaUnlocked4, ETutorialKey::patrols,
    ETutorialKey::quorinDungeonUnlocked, ETutorialKey::shop,    ETutorialKey::dailyQuests,
    ETutorialKey::areaLocked2,     ETutorialKey::areaLocked3,   ETutorialKey::areaLocked4,
    ETutorialKey::weaponTrait,     ETutorialKey::weaponRank,    ETutorialKey::quorinDungeonFloors};

// Those whose text is given a value.
bool TakesValue(ETutorialKey key) {
    // A key listed here raises the number of placeholders that its text must have by one, so a
    // popup that starts or stops getting a value has to be changed here as well.
    return key == ETutorialKey::quorinDungeonOnboarding || key == ETutorialKey::quorinDungeonFloors;
}

// Shared by the three sources of requests: the game's own list, the difficulties and the triggers
// in the content. The second argument names the one that asks, not the data that lacks the popup.
void DemandPopup(ETutorialKey key, const std::string& where) {
    Inspection(where).Demand(TutorialController::Instance().GetTutorialData(key),
                             fmt::format("TutorialData has no popup for {}", EnumName(key)));
}

const CheckRule tutorialData("tutorial data", [](const Content& content) {
    const Ref<TutorialData> data = Resources::Load<TutorialData>("TutorialData");
    if (!data) return;
    for (const TutorialDataPair& pair : data->Tutorials()) {
        const Inspection here(fmt::format("data/TutorialData: {}", EnumName(pair.Key)));
        here.At("Layout").Demand(TutorialController::GetObj(pair.Layout), "the layout has no popup template");
        // The keys come first, the value after them.
        const size_t values = pair.Keys.size() + (TakesValue(pair.Key) ? 1 : 0);
        // Sets the upper limit, while the loop below sets the lower one. With one key and a value
        // there are 2 arguments, so the text must use {0} for the key and {1} for the value: {2}
        // fails here, and a text without {1} fails in the loop.
        DemandText(here.At("Localization").Where(), pair.Localization, static_cast<int>(values));
        const std::string text = RosettaStone::GetText(pair.Localization);
        for (size_t value = 0; value < values; ++value) {
            // Doubled braces stand for literal ones in the format string, so a value of 0 gives
            // "{0}".
            const std::string placeholder = fmt::format("{{{}}}", value);
            // The key is read for the message only while the index is within Keys; the index after
            // the last key belongs to the value.
            here.At("Localization").Demand(text.find(placeholder) != std::string::npos,
                                           value < pair.Keys.size() ? fmt::format("the text must name its key {} with {}", EnumName(pair.Keys[value].Key), placeholder)
                                                                    : "the text must show its value with " + placeholder);
        }
        // A popup without keys never enters this loop and so may go without a picture.
        for (const TutorialKeycap& keycap : pair.Keys)
            here.At("Keys").Demand(keycap.Key != EKey::None && pair.Sprite, "each key is drawn blank on the picture, for its letter");
    }
    for (const ETutorialKey key : Requested) DemandPopup(key, "data/TutorialData");
    for (const DifficultySettings& difficulty : DifficultyData::Instance()->Difficulties()) {
        // The key is read only from difficulties that say they have a tutorial.
        if (difficulty.HasTutorial()) DemandPopup(difficulty.TutorialKey(), "data/DifficultyData");
    }
    content.ForEach<TutorialTrigger>([](const std::string& file, TutorialTrigger& trigger) {
        const std::string where = fmt::format("{}: {}", file, trigger.Owner().Name());
        const Inspection here(where);
        // The field is looked up by this string and type, so a change to it in TutorialTrigger has
        // to be repeated here. The same holds for the other FieldOf calls.
        DemandPopup(FieldOf<ETutorialKey>(trigger, "_tutorial"), where);
        here.At("_radius").Demand(FieldOf<float>(trigger, "_radius") > 0, "the circle needs a radius");
        // Stricter than the rule for cutscene triggers, which takes any layer that meets only the
        // player's body: here it must be this very layer.
        here.At("layer").Demand(trigger.Owner().Layer() == Layers::NameToLayer("PlayerTrigger"),
                                "a tutorial's circle lies on the layer PlayerTrigger, which meets only the player");
    });
});

// Goes through every layout of the enum, so a new layout needs its template even before a tutorial
// uses it.
const CheckRule tutorialPopups("tutorial popups", [](const Content&) {
    for (const ETutorialLayout layout : EnumValues<ETutorialLayout>()) {
        const Ref<SceneObject> popup = TutorialController::GetObj(layout);
        const Inspection here(fmt::format("templates: popup of {}", EnumName(layout)));
        // Demand logs the message when the condition fails and returns whether it held. The
        // continue keeps a missing popup from being dereferenced in the next lines, while the
        // other layouts are still checked.
        if (!here.Demand(popup, "is missing")) continue;
        const Ref<TutorialScreen> screen = popup->GetComponent<TutorialScreen>();
        if (!here.Demand(screen, "needs a TutorialScreen on its root")) continue;
        here.At("_close").Demand(FieldOf<Ref<Button>>(*screen, "_close"), "the popup needs a way to close");
        here.At("_text").Demand(FieldOf<Ref<TextMeshLocalizer>>(*screen, "_text"), "the popup shows its text");
    }
    const Ref<SceneObject> overlay = Resources::LoadTemplate("CharacterAnimation");
    const Inspection here("templates/CharacterAnimation");
    // The overlay is tested before its component is asked for. The component can be dereferenced
    // inside the block only because this condition has held.
    if (here.Demand(overlay && overlay->GetComponent<NewCharacterAnimation>(), "needs a NewCharacterAnimation")) {
        const auto& animation = *overlay->GetComponent<NewCharacterAnimation>();
        here.At("_group").Demand(FieldOf<Ref<CanvasGroup>>(animation, "_group"), "name this part");
        here.At("_background").Demand(FieldOf<Ref<Image>>(animation, "_background"), "name this part");
        here.At("_characterIcon").Demand(FieldOf<Ref<Image>>(animation, "_characterIcon"), "name this part");
        here.At("_labelText").Demand(FieldOf<Ref<RectTransform>>(animation, "_labelText"), "name this part");
        here.At("_nameText").Demand(FieldOf<Ref<Label>>(animation, "_nameText"), "name this part");
    }
});

const CheckRule logos("logos", [](const Content& content) {
    content.ForEach<LogoSelector>([](const std::string& file, LogoSelector& selector) {
        // The order of the list matters to this rule, which looks at its first entry only.
        const auto& logos = FieldOf<std::vector<Ref<LogoData>>>(selector, "_logoDatas");
        const Inspection here(fmt::format("{}: {}: _logoDatas", file, selector.Owner().Name()));
        // The test for an empty list has to come first, as front() on an empty vector is
        // undefined. The return then ends the check of this selector alone.
        if (!here.Demand(!logos.empty() && logos.front(), "needs a logo")) return;
        // Compares the beginning, so both "en" and a regional form such as "en-us" pass.
        here.Demand(logos.front()->Culture().starts_with("en"), "the first logo is the English one");
    });
});

}  // namespace
