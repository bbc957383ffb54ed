// The commands that touch and read the screen.
#include <fmt/core.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/fit_check.h"
#include "drive/screen_reader.h"
#include "engine/core/statics.h"
#include "engine/graphics/screen.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/newly_shown.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "utils/collections/cached_reference.h"
#include "utils/localization/qev_localization_interpreter.h"
#include "utils/localization/rosetta_stone.h"

namespace {
[[noreturn]] void FailAsNotShown(const std::string& path) {
    const bool exists = static_cast<bool>(FindObject(path, Search::IncludeInactive));
    throw CommandFailed(fmt::format(fmt::runtime(exists ? "{} is hidden" : "there is no {}"), path));
}

// Where to press the first object of this path that a press can reach.
Vec2 Aim(const std::string& path) {
    std::optional<std::string> firstObstacle;
    for (const auto& object : FindObjects(path)) {
        const auto obstacle = ScreenReader::Obstacle(*object);
        if (!obstacle) return ScreenReader::CenterOf(*object);
        if (!firstObstacle) firstObstacle = object->Path() + " " + *obstacle;
    }
    if (firstObstacle) throw CommandFailed(*firstObstacle);
    FailAsNotShown(path);
}

std::string Describe(const SceneObject& object) {
    std::string notes;
    if (const auto control = object.GetComponent<Control>()) {
        const auto toggle = control.As<Toggle>();
        notes += fmt::format(" [{}{}{}]", control->GetType().name, toggle && toggle->IsOn() ? ", on" : "",
                             control->IsUsable() ? "" : ", unavailable");
    } else if (object.GetComponent<PointerHandler>()) {
        notes += " [takes taps]";
    }
    if (const auto label = object.GetComponent<Label>(); label && label->IsEnabled() && !label->Text().empty())
        notes += fmt::format(" \"{}\"", Replace(label->ShownText(), "\n", "\\n"));
    return notes;
}

void PrintTree(const SceneObject& object) {
    if (!object.IsActive()) return;
    if (RectTransform::Find(object) && ScreenReader::IsShown(object)) {
        const std::string notes = Describe(object);
        if (!notes.empty() || object.GetComponent<Canvas>()) fmt::print("{}{}\n", object.Path(), notes);
    }
    for (const auto& child : object.ChildList()) PrintTree(*child);
}

// Like a player, the finger waits for what has just come up to settle, as a press on it would go nowhere.
Vec2 AimSettled(Driver& driver, const std::string& path) {
    const auto isNew = [&] {
        return std::ranges::any_of(FindObjects(path), [](const auto& object) { return NewlyShown::IsNew(*object); });
    };
    driver.Until([&] { return !isNew(); }, 1, path + " did not settle");
    return Aim(path);
}

const DriveCommand tap("tap", [](Driver& driver, Arguments& arguments) {
    Stroke(driver, AimSettled(driver, arguments.Word()));
});

const DriveCommand hold("hold", [](Driver& driver, Arguments& arguments) {
    const Vec2 point = AimSettled(driver, arguments.Word());
    Stroke(driver, point, {0, 0}, arguments.Number());
});

// The distance is in canvas units with y up, so that one script serves every window size.
const DriveCommand drag("drag", [](Driver& driver, Arguments& arguments) {
    const Vec2 point = AimSettled(driver, arguments.Word());
    const Vec2 travel{arguments.Number(), arguments.Number()};
    Stroke(driver, point, travel * Canvas::ScreenScale(), arguments.Number());
});

const DriveCommand untilShown("until shown", [](Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    driver.Until([&] { return static_cast<bool>(ScreenReader::FindShown(path)); }, arguments.Within(),
                 path + " was not shown");
});

const DriveCommand untilGone("until gone", [](Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    driver.Until([&] { return !ScreenReader::FindShown(path); }, arguments.Within(), path + " did not go");
});

// Compares without tags, with the label on the object or the first one below it. "\n" stands for a line break.
const DriveCommand expectText("expect text", [](Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string wanted = Replace(arguments.Word(), "\\n", "\n");
    const auto object = ScreenReader::FindShown(path);
    if (!object) FailAsNotShown(path);
    const auto label = object->GetComponentInChildren<Label>();
    if (!label) throw CommandFailed(object->Path() + " has no label");
    if (label->ShownText() != wanted)
        throw CommandFailed(fmt::format("{} reads \"{}\", not \"{}\"", object->Path(), label->ShownText(), wanted));
});

// The sprite of an object's image, by its path, such as ui/button_main; a button that takes no press may show its
// unavailable look over it.
const DriveCommand expectLook("expect look", [](Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string wanted = arguments.Word();
    const auto object = ScreenReader::FindShown(path);
    if (!object) FailAsNotShown(path);
    const auto image = object->GetComponent<Image>();
    const Ref<Sprite> sprite = image ? image->GetSprite() : nullptr;
    const std::string look = sprite ? sprite->ResourcePath() : "none";
    if (look != wanted) throw CommandFailed(fmt::format("{} looks {}, not {}", object->Path(), look, wanted));
});

const DriveCommand tree("tree", [](Driver&, Arguments&) {
    for (const auto& root : Scenes::AllRoots()) PrintTree(*root);
});
}  // namespace

namespace {
std::string CurrentCulture() { return RosettaStone::CurrentInterpreter().CurrentReference()->CultureCode(); }
}  // namespace

namespace {
// What `check fit` found, kept for `expect fitting`, so that one run names every fault.
struct FitFaults {
    std::vector<std::string> lines;
};
}  // namespace

// Notes each text of the screen that does not fit, naming the screen and the culture.
const DriveCommand checkFit("check fit", [](Driver&, Arguments& arguments) {
    const std::string screen = arguments.Word();
    const std::string culture = CurrentCulture();
    const std::string& locale = Application::Settings().locale;
    if (culture == "en-us" && !locale.starts_with("en"))
        throw CommandFailed(fmt::format("the game speaks English, not the language of {}", locale));
    for (const std::string& fault : FitCheck::Faults())
        Static<FitFaults>().lines.push_back(fmt::format("{} {}: {}", screen, culture, fault));
});

// Puts each text whose code matches on the label, as the game does one after another (the lines of the story in
// the dialogue box, say), and notes each that does not fit. Each of the codes given matches itself and those that
// begin with it and "_"; "Boss*Name" matches by beginning and end.
const DriveCommand checkTexts("check texts", [](Driver&, Arguments& arguments) {
    const std::string path = arguments.Word();
    // The label need not show now: the loading screen's tip is hidden between loads.
    const auto object = FindObject(path, Search::IncludeInactive);
    const auto label = object ? object->GetComponent<Label>() : Ref<Label>();
    if (!label) throw CommandFailed("there is no label " + path);
    const std::string culture = CurrentCulture();
    const std::string shown = label->Text();
    const auto& table = RosettaStone::CurrentInterpreter().CurrentReference()->EditorData();
    while (!arguments.IsEmpty()) {
        const std::string pattern = ToUpper(arguments.Word());
        const size_t star = pattern.find('*');
        const std::string prefix = pattern.substr(0, star), suffix = star == pattern.npos ? "" : pattern.substr(star + 1);
        int count = 0;
        for (const auto& [code, text] : table) {
            const bool matches = star == pattern.npos ? code == pattern || code.starts_with(prefix + "_")
                                                      : code.starts_with(prefix) && code.ends_with(suffix);
            if (!matches) continue;
            ++count;
            label->SetText(text);
            for (const std::string& fault : FitCheck::FaultsOfText(*label))
                Static<FitFaults>().lines.push_back(fmt::format("{} {}: {} [{}]: {}", path, culture, object->Path(), code, fault));
        }
        if (count == 0) throw CommandFailed("no text's code matches " + pattern);
    }
    label->SetText(shown);
});

// Fails when `check fit` has found anything.
const DriveCommand expectFitting("expect fitting", [](Driver&, Arguments&) {
    const std::vector<std::string> faults = std::exchange(Static<FitFaults>().lines, {});
    if (faults.empty()) return;
    std::string message = fmt::format("{} texts do not fit at {}x{}:", faults.size(), Screen::Size().x, Screen::Size().y);
    for (const std::string& fault : faults) message += "\n  " + fault;
    throw CommandFailed(message);
});

namespace {
// The mouse comes to rest over an object without pressing, as a player's hand does to see what it says, even over one
// that something lies on.
const DriveCommand point("point", [](Driver& driver, Arguments& arguments) {
    const std::string path = arguments.Word();
    const auto object = ScreenReader::FindShown(path);
    if (!object) FailAsNotShown(path);
    VirtualInput::MoveMouse(ScreenReader::CenterOf(*object));
    driver.Step();
    driver.Step();
});
}  // namespace
