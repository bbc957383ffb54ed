// That a run's rooms do not come round again too soon: see "Layouts" in docs/rooms.md.
#include <map>

#include "check/progress/demands.h"
#include "check/rule.h"
#include "engine/rooms/room.h"
#include "progress/hub/global_stats_manager.h"
#include "progress/stages/stage_data.h"
#include "run/level/navigation_build_data.h"

namespace {

// What shapes a room: walls and the outside, water, cover and the props that stop walkers. The rest is floor.
char ShapeOf(char symbol) {
    if (symbol == '#' || symbol == ' ') return '#';
    if (symbol == '~') return '~';
    if (symbol == 'o' || symbol == 'i' || symbol == 'c') return 'o';
    if (symbol == 'b' || symbol == 'm') return 'b';
    return '.';
}

// Two rooms are one layout when they are of one size and at least half of what shapes either stands alike in both.
// A row shorter than the others ends in the outside.
bool SameLayout(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const auto width = [](const std::vector<std::string>& rows) { return std::ranges::max(rows, {}, &std::string::size).size(); };
    if (a.empty() || b.empty() || a.size() != b.size() || width(a) != width(b)) return false;
    const auto at = [](const std::string& row, size_t column) { return column < row.size() ? row[column] : ' '; };
    const size_t columns = width(a);
    int shared = 0, either = 0;
    for (size_t row = 0; row < a.size(); ++row) {
        for (size_t column = 0; column < columns; ++column) {
            const char one = ShapeOf(at(a[row], column)), other = ShapeOf(at(b[row], column));
            if (one == '.' && other == '.') continue;
            ++either;
            shared += one == other;
        }
    }
    return 2 * shared >= either;
}

struct Place {
    const StageData* stage;
    int area;
    int stageIndex;
    int section;
    std::string name;
    std::vector<std::string> rows;
};

std::string Where(const Place& place) { return fmt::format("{} (section {})", place.name, place.section + 1); }

const CheckRule layouts("layouts of stages", [](const Content&) {
    NavigationBuildData game;
    game.SetData(GlobalStatsManager::AllAreas());
    std::vector<Place> places;
    for (int area = 0; area < std::ssize(game.AreaDatas()); ++area) {
        const auto& stages = game.AreaDatas()[area].Stages;
        for (int stage = 0; stage < std::ssize(stages); ++stage) {
            for (int section = 0; section < std::ssize(stages[stage].Sections); ++section) {
                const Ref<SceneObject>& root = stages[stage].Sections[section].Reference;
                const Ref<Room> room = root ? root->GetComponentInChildren<Room>(Search::IncludeInactive) : nullptr;
                if (room) places.push_back({stages[stage].Stage.Get(), area, stage, section, root->Name(), room->Rows()});
            }
        }
    }
    std::set<std::string> told;  // Each fault once, not once for each of its pairs.
    const auto demand = [&](const Place& place, const std::string& rule) {
        if (told.insert(place.stage->DebugName() + rule).second) Demand(false, *place.stage, "_sections", rule);
    };
    std::map<std::pair<const StageData*, const StageData*>, int> sharedByStages;  // The later stage second.
    for (const Place& place : places) {
        int inArea = 0;
        for (const Place& other : places) {
            if (&other == &place || !SameLayout(place.rows, other.rows)) continue;
            if (other.area != place.area) {
                demand(place, Where(place) + " has the layout of " + other.name + ", of another area");
            } else if (other.stageIndex == place.stageIndex) {
                demand(place, Where(place) + " has the layout of " + other.name + ", of the same stage");
            } else if (other.stageIndex == place.stageIndex - 1) {
                demand(place, Where(place) + " has the layout of " + other.name + ", of the stage before");
            } else if (place.section == 0) {
                demand(place, Where(place) + " opens the stage, and " + other.name + " has its layout too");
            }
            inArea += other.area == place.area;
            if (other.area == place.area && other.stageIndex < place.stageIndex) {
                const int shared = ++sharedByStages[{other.stage, place.stage}];
                if (shared == 2) demand(place, Where(place) + " is the second layout it shares with " + other.stage->DebugName());
            }
        }
        if (inArea >= 2) demand(place, fmt::format("{}: its layout is used {} times in the area, and twice at most", Where(place), inArea + 1));
    }
});

}  // namespace
