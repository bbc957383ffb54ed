// The rules of the screens between runs: the splash, the launcher, the hub, the credits, the options and the widgets
// that several screens share.
#include <algorithm>

#include "check/enemies/inspection.h"
#include "check/rule.h"
#include "check/text_rules.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "meta/allegiance/allegiance_requirement_tooltip.h"
#include "meta/allegiance/allegiance_tooltip_controller.h"
#include "platform/cloud/cloud_save.h"
#include "platform/cloud/save_confirmation_pop_up.h"
#include "platform/cloud/save_conflict_container.h"
#include "platform/sign_in/kvx_handler.h"
#include "progress/refreshables/refreshables_configuration.h"
#include "shell/fonts/logo_selector.h"
#include "shell/menu/main_screen_manager.h"
#include "shell/options/options_screen_manager.h"
#include "shell/options/options_tabs.h"
#include "shell/splash/splash_screen_manager.h"
#include "shell/story/credits_screen.h"
#include "shell/ui/cicle_button.h"
#include "shell/ui/common_purchase_element_controller.h"
#include "shell/ui/tab_window.h"
#include "utils/localization/qev_localization_config.h"
#include "utils/localization/rosetta_stone.h"

namespace {

// Checks that the screens between runs are set up as they need: references filled in, objects in
// the right branch of the tree, and ids, animator states and texts that exist. A rule walks the
// components of one kind, labels an Inspection with Place, and narrows it with At to the field in
// question. IsSet and IsBelow read a field through FieldOf by its name and the type given as T, so
// both must match the component's declaration. The rules pass nothing to one another.
template <class T>
bool IsSet(const Component& component, std::string_view field) {
    return static_cast<bool>(FieldOf<Ref<T>>(component, field));
}

// A field that names an object or a component below `root`, itself included.
template <class T>
bool IsBelow(const Component& component, std::string_view field, const SceneObject& root) {
    // An empty field lies below nothing, so a demand for IsBelow also catches a reference never
    // set, while a demand for its opposite asks only about place.
    const Ref<T>& target = FieldOf<Ref<T>>(component, field);
    // A SceneObject is a node of the tree itself, while a component has to be asked for its owner,
    // so the type picks the branch while compiling.
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target && target->IsChildOf(root);
    } else {
        return target && target->Owner().IsChildOf(root);
    }
}

std::string Place(const std::string& file, const Component& component) {
    return fmt::format("{}: {}", file, component.Owner().Name());
}

const CheckRule splash("splash", [](const Content& content) {
    content.ForEach<SplashScreenManager>([](const std::string& file, SplashScreenManager& manager) {
        const Inspection here(Place(file, manager));
        // The name serves both to read the field and to label the report. The loop goes on after a
        // failure, so two unset images give two reports.
        for (const char* image : {"_kvxLogo", "_kvxBG", "_splashImage", "_middlewareLogo"})
            here.At(image).Demand(IsSet<Image>(manager, image), "the splash shows four images: name this one");
        here.At("_logoChime").Demand(!FieldOf<SoundPath>(manager, "_logoChime").empty(), "the title needs its chime");
    });
});

const CheckRule launcher("launcher", [](const Content& content) {
    content.ForEach<KvxHandler>([](const std::string& file, KvxHandler& handler) {
        const Inspection here(Place(file, handler));
        const SceneObject& root = handler.Owner();
        // Looked up on this one object: a CloudSave on a child does not count.
        here.Demand(handler.GetComponent<CloudSave>(), "the cloud save must be on the handler's object");
        // The handler stays for good, and takes with it only what lies below it.
        here.At("_saveConflictScreen").Demand(IsBelow<SceneObject>(handler, "_saveConflictScreen", root), "must lie below the handler");
        here.At("_loadingImage").Demand(IsBelow<SceneObject>(handler, "_loadingImage", root), "must lie below the handler");
        here.At("_saveConfirmationPopUp")
            .Demand(IsBelow<SaveConfirmationPopUp>(handler, "_saveConfirmationPopUp", root), "must lie below the handler");
        for (const char* side : {"_localSaveContainer", "_cloudSaveContainer"})
            here.At(side).Demand(IsBelow<SaveConflictContainer>(handler, side, root), "must lie below the handler");
    });
});

const CheckRule hub("hub", [](const Content& content) {
    const auto& refreshables = RefreshablesConfiguration::Instance()->Refreshables;
    content.ForEach<MainScreenManager>([&](const std::string& file, MainScreenManager& hub) {
        for (const char* field : {"_marketId", "_dailyQuestsId"}) {
            const std::string& id = FieldOf<std::string>(hub, field);
            // Ids are compared letter for letter, case included, so a renamed refreshable must be
            // renamed in the hub's field too.
            Inspection(Place(file, hub)).At(field).Demand(
                std::ranges::any_of(refreshables, [&](const Refreshable& each) { return each.Id == id; }),
                fmt::format("no refreshable has the id \"{}\"", id));
        }
    });
});

const CheckRule credits("credits", [](const Content& content) {
    content.ForEach<CreditsScreen>([](const std::string& file, CreditsScreen& screen) {
        const Inspection here(Place(file, screen));
        const int lines = FieldOf<int>(screen, "_localizationEntries");
        // Texts are numbered from 1: a count of 3 asks for credits1, credits2 and credits3, and a
        // count of 0 for none.
        for (int line = 1; line <= lines; ++line) DemandText(here.At("_localizationEntries").Where(), fmt::format("credits{}", line));
        const Ref<Animator>& animator = FieldOf<Ref<Animator>>(screen, "_animator");
        // The animator is tested before it is asked for the state, so an unset field gives the
        // same report as a missing state.
        here.At("_animator").Demand(animator && animator->HasState("Finish"), "needs the state Finish, which the trigger end leads to");
    });
});

// A culture without a logo of its own would show the English one.
const CheckRule logos("logos", [](const Content& content) {
    content.ForEach<LogoSelector>([](const std::string& file, LogoSelector& selector) {
        const Inspection here(Place(file, selector));
        const auto& logos = FieldOf<std::vector<Ref<LogoData>>>(selector, "_logoDatas");
        // The cultures lead, not the logos: with two cultures and a logo for one of them there is
        // one report, and a logo for a culture not in the list is passed over. Empty entries among
        // the logos match nothing.
        for (const std::string& culture : RosettaStone::Config()->PossibleCulturesToArray()) {
            const bool has = std::ranges::any_of(logos, [&](const Ref<LogoData>& logo) { return logo && logo->Culture() == culture; });
            here.At("_logoDatas").Demand(has, fmt::format("has no logo for {}", culture));
        }
    });
});

const CheckRule options("options", [](const Content& content) {
    content.ForEach<OptionsScreenManager>([](const std::string& file, OptionsScreenManager& screen) {
        const Inspection here(Place(file, screen));
        // The size is tested before the second entry is read, as a list of one has none.
        const auto& tabs = FieldOf<std::vector<Ref<OptionsSelectionButton>>>(screen, "_optionsSelectionButton");
        // A first launch opens the second tab, and shows only the accessibility tab.
        if (!here.At("_optionsSelectionButton").Demand(tabs.size() > 1 && tabs[1]->OptionType() == OptionsType::Accessibility,
                                                       "the second tab must be Accessibility")) {
            // Ends the whole check of this screen, texts included, so what is wrong further down
            // shows only once the tabs are right.
            return;
        }
        const auto& pages = FieldOf<std::vector<Ref<OptionsContentType>>>(screen, "_optionsContentType");
        const auto page = std::ranges::find_if(pages, [](const auto& each) { return each->GetOptionsType() == OptionsType::Accessibility; });
        // Has to stand before the page is dereferenced: find_if returns the end of the list when
        // no page matches.
        if (!here.At("_optionsContentType").Demand(page != pages.end(), "needs an Accessibility page")) return;
        const SceneObject& first = (*page)->Owner();
        here.At("_languageSelectionCicleButton")
            .Demand(IsBelow<CicleButton>(screen, "_languageSelectionCicleButton", first), "must be on the Accessibility page");
        // The button serves all the tabs, so it must lie outside each page, not just the
        // Accessibility one.
        here.At("_applyChangesButton").Demand(!IsBelow<Button>(screen, "_applyChangesButton", first) &&
                                              !std::ranges::any_of(pages, [&](const auto& each) {
                                                  return IsBelow<Button>(screen, "_applyChangesButton", each->Owner());
                                              }), "must show whichever page is open");
        for (const char* field : {"_creditsButton", "_clearSaveDataButton"})
            here.At(field).Demand(!IsBelow<Button>(screen, field, first), "a first launch must not reach it");

        // The code of a tab's text is built from the enum's name, as in AccessibilityOptionsTab,
        // so a new or renamed OptionsType needs a text to match.
        for (const OptionsType type : EnumValues<OptionsType>()) DemandText(here.Where(), EnumName(type) + "OptionsTab");
        for (const char* code : {"ControlModeDynamic", "ControlModeStatic", "FPSNoLimit", "ClearSaveData",
                                 "ClearDataPopUpDescription", "PopUpConfirm", "PopUpCancel"})
            DemandText(here.Where(), code);
        DemandText(here.Where(), "FpsSet", 1);
    });
});

const CheckRule tabWindows("tab windows", [](const Content& content) {
    content.ForEach<TabWindow>([](const std::string& file, TabWindow& window) {
        const Inspection here(Place(file, window));
        const Ref<SceneObject>& tabs = FieldOf<Ref<SceneObject>>(window, "_tabsContainer");
        const Ref<SceneObject>& pages = FieldOf<Ref<SceneObject>>(window, "_pagesContainer");
        if (!here.Demand(tabs && pages, "needs both containers")) return;
        for (const auto& tab : tabs->Children()) {
            // The search takes in inactive objects, so a button under a look that is switched off
            // is found too.
            here.At(tab->Name()).Demand(tab->ChildCount() == 2 && tab->GetComponentInChildren<Button>(Search::IncludeInactive),
                                       "a tab has two children, its open and closed looks, and a button");
        }
        // Only the numbers are compared: three tabs want three pages. This comes after the loop,
        // so each tab has been looked at even when the numbers differ.
        here.Demand(tabs->ChildCount() == pages->ChildCount(), "needs a page for each tab");
    });
});

const CheckRule productTiles("product tiles", [](const Content& content) {
    content.ForEach<CommonPurchaseElementController>([](const std::string& file, CommonPurchaseElementController& tile) {
        const Ref<SceneObject>& price = FieldOf<Ref<SceneObject>>(tile, "_priceContainer");
        // The container is tested first, as IsBelow needs the object itself. An unset one is
        // reported like a button out of place.
        Inspection(Place(file, tile)).At("_buyButton").Demand(price && IsBelow<Button>(tile, "_buyButton", *price),
                                                              "must lie in the price, which a sold-out tile hides");
    });
});

// Written once for the pop-ups that need a Show state. T must have a field _animator holding an
// Animator reference, and another kind of pop-up takes one more call in the rule below.
template <class T>
void DemandShowState(const Content& content) {
    content.ForEach<T>([](const std::string& file, T& component) {
        const Ref<Animator>& animator = FieldOf<Ref<Animator>>(component, "_animator");
        Inspection(Place(file, component)).At("_animator").Demand(animator && animator->HasState("Show"), "needs the state Show");
    });
}

const CheckRule popups("pop-ups", [](const Content& content) {
    DemandShowState<SaveConfirmationPopUp>(content);
    DemandShowState<AllegianceTooltipController>(content);
    DemandShowState<AllegianceRequirementTooltip>(content);
});

}  // namespace
