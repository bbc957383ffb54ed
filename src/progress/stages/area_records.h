#pragma once

#include <memory>
#include <vector>

#include "combat/damage/element.h"
#include "engine/core/ref.h"
#include "progress/stages/stage_types.h"

class AreaData;
class AreaUI;
struct AreaUnlockSave;
class SceneObject;
class StageData;
template <class T>
class TypeInfo;

// The elements that are met in one area; daily quests draw from these.
class AreaElements {
public:
    static void Describe(TypeInfo<AreaElements>& type);

    EArea Area() const { return _area; }
    const std::vector<EElement>& Elements() const { return _elements; }

private:
    EArea _area = EArea::planet;
    std::vector<EElement> _elements;
};

// Where an amount of allegiance stands on the ladder of ranks, as an allegiance bar shows it.
struct AllegianceData {
    int Level = 0;
    int Progression = 0;        // Earned inside the rank.
    int TargetProgression = 0;  // What the whole rank takes.
    float Ratio = 0;
};

// An area whose unlock animation is still to be played.
struct AreaAnimation {
    std::shared_ptr<AreaUnlockSave> Save;
    Ref<AreaUI> UI;
    bool WillSkip = false;
};

// The tree in which the navigation builder lists every area, its stages and their sections. `Show` is the state of
// the fold-out.
struct BuildSectionData {
    Ref<SceneObject> Reference;
};

struct BuildStageData {
    std::vector<BuildSectionData> Sections;
    std::vector<BuildStageData> Stages;
    bool Show = false;
    Ref<StageData> Stage;
};

struct BuildAreaData {
    Ref<AreaData> Data;
    std::vector<BuildStageData> Stages;
    bool Show = false;
};
