// What the story scenes and the cutscenes of runs take for granted.
#include <map>
#include <set>

#include "check/rule.h"
#include "check/text_rules.h"
#include "combat/characters/character_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/flowchart/commands.h"
#include "engine/flowchart/speaker.h"
#include "engine/physics/physics.h"
#include "engine/reflection/type.h"
#include "engine/scene/layers.h"
#include "enemies/bosses/boss_ai.h"
#include "progress/characters/character_sheet.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_data.h"
#include "run/level/navigation_build_data.h"
#include "shell/story/cutscene_dialog.h"
#include "shell/story/cutscene_flowchart.h"
#include "shell/story/cutscene_subtitles.h"
#include "shell/story/cutscene_trigger.h"
#include "shell/story/dialog_background.h"
#include "shell/story/flowchart_audio.h"
#include "shell/story/post_process_controller.h"

namespace {

// The commands that a block runs, with those of the blocks that it starts.
std::vector<const FlowCommand*> CommandsOf(const Flowchart& chart, const std::string& block) {
    // The pointers are borrowed from the chart, so the chart must outlive the list.
    std::vector<const FlowCommand*> commands;
    std::set<std::string> seen;
    std::vector<std::string> open{block};
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        const auto found = chart.Blocks().find(name);
        // A block is entered once, so blocks that start each other still end the walk: with Start
        // running A and A running Start, the second Start is dropped here. A name that the chart
        // lacks is passed over without an error and adds no commands.
        if (!seen.insert(name).second || found == chart.Blocks().end()) continue;
        for (const auto& command : found->second) {
            // Empty entries are left out, so callers may use each pointer without testing it.
            if (!command) continue;
            commands.push_back(command.get());
            // The block is only queued, so its commands follow the whole of the current block, and
            // the last one queued comes first: Start running A and then B gives Start, B, A. The
            // result tells which commands are there, not the order in which they play.
            if (const auto* run = dynamic_cast<const RunBlock*>(command.get())) open.push_back(run->BlockName());
        }
    }
    return commands;
}

// The name is compared whole, with its class before the dot. Commands of other kinds fail the cast
// and count as no match.
bool Calls(const FlowCommand* command, std::string_view name) {
    const auto* call = dynamic_cast<const Call*>(command);
    return call && call->CallName() == name;
}

// A SetDialogBackground that turns the background off does not count.
bool OpensFrame(const FlowCommand* command) {
    const auto* frame = dynamic_cast<const SetDialogBackground*>(command);
    return frame && frame->Enable();
}

// Stops at the first thing without which the rest cannot be judged, and otherwise goes on, so that
// one run lists as much as it can.
void CheckCutscene(const std::string& where, const SceneObject& scene) {
    const auto chart = scene.GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    if (!chart) return Log::Error("{}: needs a CutsceneFlowchart on a child", where);
    // The search above takes in the root itself, so a chart found there has to be told apart by
    // its owner. The chart is still readable, so the check carries on.
    if (&chart->Owner() == &scene) Log::Error("{}: its CutsceneFlowchart belongs on a child, not on the root", where);
    // Without this return CommandsOf would give an empty list, and both tests below would add
    // errors that only follow from the absent block.
    if (!chart->Blocks().contains("Start")) return Log::Error("{}: its flowchart needs a block \"Start\"", where);

    const auto commands = CommandsOf(*chart, "Start");
    // The call may stand in Start or in a block reached from it through RunBlock.
    if (std::ranges::none_of(commands, [](const auto* each) { return Calls(each, "CutsceneFlowchart.RaiseCutsceneEnd"); })) {
        Log::Error("{}: the block \"Start\" never calls CutsceneFlowchart.RaiseCutsceneEnd, and the run would wait", where);
    }
    if (std::ranges::none_of(commands, OpensFrame)) {
        Log::Error("{}: the block \"Start\" needs a SetDialogBackground that enables it, as that holds the skip", where);
    }
}

// Each cutscene is recorded in the save under its template's name, so two of one name would share a record.
void DemandUniqueName(std::map<std::string, Ref<SceneObject>>& names, const std::string& where, Ref<SceneObject> scene) {
    // An emplace under a known name changes nothing and returns the entry already there, so later
    // templates are compared with the first one of that name.
    const auto [known, isNew] = names.emplace(scene->Name(), scene);
    // Several triggers may share one template: the second finds its own template under the name
    // and passes. Only a different template of the same name is an error.
    if (!isNew && known->second != scene) {
        Log::Error("{}: the cutscene template name \"{}\" is taken by another template", where, scene->Name());
    }
}

// Compares the whole row of the layer's collisions, all 32 of them. A layer that meets nothing
// fails too, at the player's own entry, and so does one that meets the player and something else.
bool MeetsOnlyThePlayer(int layer) {
    const int player = Layers::NameToLayer("PlayerBody");
    for (int other = 0; other < 32; ++other) {
        if (Physics::LayersMeet(layer, other) != (other == player)) return false;
    }
    return true;
}

const CheckRule cutscenes("cutscenes", [](const Content& content) {
    // Both passes below fill this one map, so a trigger's template and a dialog's template cannot
    // share a name either.
    std::map<std::string, Ref<SceneObject>> names;
    content.ForEach<CutsceneTrigger>([&](const std::string& file, CutsceneTrigger& trigger) {
        const std::string where = file + ": " + trigger.Owner().Name() + ": CutsceneTrigger";
        // Leaves this trigger only, as the return is the lambda's; the next trigger is still
        // checked. It must come before the template is dereferenced below.
        if (!trigger.CutscenePrefab()) return Log::Error("{}._cutscenePrefab: needs a cutscene", where);
        CheckCutscene(where + "._cutscenePrefab", *trigger.CutscenePrefab());
        DemandUniqueName(names, where + "._cutscenePrefab", trigger.CutscenePrefab());
        if (!trigger.MySection()) Log::Error("{}._mySection: needs the section that holds it", where);
        if (!MeetsOnlyThePlayer(trigger.Owner().Layer())) {
            Log::Error("{}: belongs on a layer that meets only the player's body, such as \"PlayerTrigger\"", where);
        }
    });
    content.ForEach<CutsceneDialog>([&](const std::string& file, CutsceneDialog& dialog) {
        for (const Ref<SceneObject>& scene : dialog.CutscenePrefabs()) {
            const std::string where = file + ": CutsceneDialog._cutscenePrefab";
            if (!scene) return Log::Error("{}: has an empty entry", where);
            CheckCutscene(where, *scene);
            DemandUniqueName(names, where, scene);
        }
    });
});

// Whether a line of the scene that its death plays is the boss's own.
bool BossSpeaks(const CutsceneTrigger& trigger, const std::string& nameTag) {
    if (!trigger.CutscenePrefab()) return false;
    const auto chart = trigger.CutscenePrefab()->GetComponentInChildren<CutsceneFlowchart>(Search::IncludeInactive);
    if (!chart) return false;
    // A line without a speaker never matches. Lines in blocks that Start runs count as well, since
    // CommandsOf follows them.
    return std::ranges::any_of(CommandsOf(*chart, "Start"), [&](const FlowCommand* command) {
        const auto* say = dynamic_cast<const Say*>(command);
        return say && say->GetSpeaker() && say->GetSpeaker()->NameCode() == nameTag;
    });
}

// A boss's death plays the first of these, so any further one would never play; and in it the boss has its say.
const CheckRule bossScenes("cutscenes of bosses", [](const Content&) {
    NavigationBuildData game;
    game.SetData(GlobalStatsManager::AllAreas());
    for (const BuildAreaData& area : game.AreaDatas()) {
        for (const auto& [stage, sections] : area.Stages) {
            if (stage->GameMode() != EGameMode::boss) continue;
            // Counted over all sections of the stage, not for each section, so two sections with
            // one such scene each make 2 and are reported.
            int count = 0;
            for (const BuildSectionData& section : sections) {
                if (!section.Reference) continue;
                const auto boss = section.Reference->GetComponentInChildren<BossAI>(Search::IncludeInactive);
                const auto data = boss ? boss->GetComponent<CharacterDataController>() : nullptr;
                // Stays null when the section has no boss, the boss has no CharacterDataController
                // or that has no default character. The speaker is then not checked, but the
                // scenes are still counted.
                const Ref<CharacterSheet> sheet = data ? data->DefaultCharacter() : nullptr;
                for (const auto& trigger : section.Reference->GetComponentsInChildren<CutsceneTrigger>(Search::IncludeInactive)) {
                    if (trigger->Trigger() != ECutsceneTriggerType::onEnemiesDefeated) continue;
                    // The increment has to stay first in the condition, so that each trigger is
                    // counted whatever the other tests say. Only the stage's first trigger is held
                    // to the boss's line: the second makes the count 2 and ends the test there.
                    if (++count == 1 && sheet && !BossSpeaks(*trigger, sheet->NameTag())) {
                        Log::Error("{}: {}: the scene that {} plays at its death needs a line of a speaker named {}",
                                   stage->ResourcePath(), trigger->Owner().Name(), sheet->ResourcePath(), sheet->NameTag());
                    }
                }
            }
            // A count of 0 passes: a boss stage may do without such a scene.
            if (count > 1) Log::Error("{}: _sections: a boss stage may have one onEnemiesDefeated cutscene, not {}", stage->ResourcePath(), count);
        }
    }
});

// Relies on these commands describing their own faults: a summary that begins with "ERROR" is
// passed on as the error's text.
const CheckRule flowchartSummaries("flowchart commands", [](const Content& content) {
    content.ForEach<Flowchart>([](const std::string& file, Flowchart& chart) {
        for (const auto& [name, block] : chart.Blocks()) {
            for (const auto& command : block) {
                // Stays empty for other commands and for empty entries, whose casts give null, and
                // an empty summary passes the test below.
                std::string summary;
                if (const auto* sound = dynamic_cast<const AudioEventCommand*>(command.get())) summary = sound->GetSummary();
                if (const auto* mix = dynamic_cast<const AudioSnapshotCommand*>(command.get())) summary = mix->GetSummary();
                if (summary.starts_with("ERROR")) Log::Error("{}: blocks.{}: {}", file, name, summary);
            }
        }
    });
});

// Looks for the property under its exact class and field name, so renaming the field means
// changing the string here too.
bool KeysSubtitles(const AnimatorController& controller) {
    return std::ranges::any_of(controller.Graph().properties,
                               [](const AnimatedProperty& property) { return property.name == "CutsceneSubtitles._currentSubtitle"; });
}

bool CallsEnd(const AnimatorController& controller) {
    for (const AnimationClip& clip : controller.Graph().clips) {
        for (const AnimationCall& call : clip.calls) {
            // Both the method and its receiver can be null and are tested before their names are
            // read. The receiver must match as well, or an End on some other component would pass.
            const bool isEnd = call.call.Method() && call.call.Method()->name == "End";
            if (isEnd && call.call.Receiver() && call.call.Receiver()->name == "CutsceneSubtitles") return true;
        }
    }
    return false;
}

const CheckRule storyScenes("story scenes", [](const Content& content) {
    // Serves twice: it picks the trees to check, and at the end it tells which scenes were not
    // found.
    const std::set<std::string> story = {"scenes/Intro", "scenes/Ending", "scenes/Epilogue_1", "scenes/Epilogue_2", "scenes/PostCredits"};
    std::set<std::string> found;
    for (const Content::Tree& tree : content.trees) {
        // Stands before the filter below, because the gameplay scene is not one of the story's and
        // would be skipped there.
        if (tree.file == "scenes/Gameplay") {
            const auto effects = tree.root->GetComponentsInChildren<PostProcessController>(Search::IncludeInactive);
            if (effects.size() != 1) Log::Error("{}: needs one PostProcessController, not {}", tree.file, effects.size());
        }
        if (!story.contains(tree.file)) continue;
        const auto scene = tree.root->GetComponentInChildren<CutsceneSubtitles>(Search::IncludeInactive);
        if (!scene) {
            Log::Error("{}: needs a CutsceneSubtitles", tree.file);
            continue;
        }
        // Reached only with a CutsceneSubtitles, so a story scene without one is reported above
        // and again by the last loop.
        found.insert(tree.file);
        for (const std::string& key : scene->SubtitleKeys()) DemandText(tree.file + ": CutsceneSubtitles._subtitleKeys", key);
        // Only these two types must name a stage; the others may leave it empty.
        const bool plays = scene->Type() == CutsceneType::INTRO || scene->Type() == CutsceneType::EPILOGUE_1;
        if (plays && !scene->StageToPlay()) Log::Error("{}: CutsceneSubtitles._stageToPlay: needs the stage that follows", tree.file);
        const auto animator = scene->GetComponent<Animator>();
        // Without an Animator or a controller this is null, and both tests below then log their
        // error.
        const Ref<AnimatorController> controller = animator ? animator->Controller() : nullptr;
        if (!controller || !KeysSubtitles(*controller)) {
            Log::Error("{}: the Animator beside CutsceneSubtitles must key CutsceneSubtitles._currentSubtitle", tree.file);
        }
        if (!controller || !CallsEnd(*controller)) {
            Log::Error("{}: the Animator beside CutsceneSubtitles must call CutsceneSubtitles.End", tree.file);
        }
    }
    for (const std::string& file : story) {
        if (!found.contains(file)) Log::Error("{}: the story needs this scene", file);
    }
});

}  // namespace
