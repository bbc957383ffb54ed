#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

class PatrolConfig;
struct RefreshableData;

// A patrol on offer. The two numbers pick the halves of its name.
struct PatrolInstanceData {
    Ref<PatrolConfig> Patrol;
    bool IsHard = false;
    int Prefix = 0;
    int Suffix = 0;

    // The text expression of its name, such as "PatrolNameFormat&PatrolCometPrefixNormal2&PatrolCometSuffix5": its
    // card and the stage built from it are called by it.
    std::string NameCode() const;
};

// The patrols on offer: the day's draw, which is kept in the save, and the selected area's repeatable one.
class PatrolInstanceList {
public:
    static constexpr const char* REFRESHABLE_ID = "patrols";

    PatrolInstanceList();

    // Lists the saved offers that have not been won yet; draws the day's offers if there are none in the save.
    void UpdatePatrols();
    // Draws that area's repeatable offer.
    void SetArea(int areaIndex);

    std::vector<PatrolInstanceData> Patrols;
    std::vector<PatrolInstanceData> Repeatable;  // At most one.

private:
    using Pool = std::vector<Ref<PatrolConfig>>;

    void ChooseCreatePatrols();
    void LoadPatrols(const std::vector<RefreshableData>& saved);
    static void RandomPatrol(int count, Pool& pool, bool hard, std::vector<PatrolInstanceData>& result);
    static Pool BuildPool(const Pool& configs);
};
