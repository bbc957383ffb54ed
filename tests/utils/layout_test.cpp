/*
 * Checks how children are arranged in rows, columns and panels, how random points are drawn from
 * areas, and how bounds and sorting orders are worked out for whole hierarchies. Slab supplies
 * renderers of known size, so expected places can be computed by hand. Most layout checks compare
 * the children's local positions, either after calling an algorithm directly or after stepping the
 * organizer components.
 */
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/reflection/describe.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "utils/engine/geometry/bounds.h"
#include "utils/engine/geometry/volumes.h"
#include "utils/engine/layout/areas.h"
#include "utils/engine/layout/organizer.h"
#include "utils/engine/layout/organizer_algorithm.h"
#include "utils/engine/layout/render_order.h"

// A renderer of a known size, with its lower left corner at its object.
class Slab : public Renderer {
public:
    static void Describe(TypeInfo<Slab>& type);
    Rect WorldBounds() const override {
        // The upper corner goes through the owner's transform, so the bounds grow with its scale.
        return Rect::FromCorners(Owner().Position2D(), Owner().ToWorld().Point(Vec2(_size)));
    }
    void Draw(SpriteBatch&) override {}

private:
    float _size = 1;
};
REGISTER_TYPE(Slab) {
    BASE(Renderer);
    FIELD(_size);
}

namespace {

namespace Layouts = Qev::Utils::Engine::Algorithm;
using Places = std::vector<Vec2>;

class Organizing : public EngineTest {
protected:
    // The argument is spliced into the parent's JSON, so it must be a list of members without the
    // outer braces.
    Ref<SceneObject> ThreeSlabs(const std::string& components = "") {
        return Build(R"({"position": [100, 0], "components": {)" + components + R"(}, "children": [
            {"name": "A", "position": [0, 7], "components": {"Slab": {"sortingOrder": 3}}},
            {"name": "B", "position": [0, 0, 2], "components": {"Slab": {"_size": 2, "sortingOrder": 5}}},
            {"name": "C", "components": {"Slab": {"sortingOrder": 4}}}]})");
    }
    static Places PlacesOf(const SceneObject& parent) {
        Places places;
        for (const auto& child : parent.Children()) places.push_back(ToVec2(child->LocalPosition()));
        return places;
    }
};

TEST_F(Organizing, RowsAndColumnsPackByWhatIsDrawn) {
    const auto slabs = ThreeSlabs();
    slabs->SetLocalScale({2, 2, 1});
    Layouts::HorizontalOrganizer(*slabs, 0.5f, ERowAlign::Left);
    // Places are local, so the parent's scale cancels out: 1 + 0.5 = 1.5, then 1.5 + 2 + 0.5 = 4.
    EXPECT_EQ(PlacesOf(*slabs), (Places{{0, 0}, {1.5f, 0}, {4, 0}}));
    // B is listed here, so it gets a place but counts as having no width. The row is then 1 + 0.5
    // + 0 + 0.5 + 1 = 3 wide and ends at 0.
    Layouts::HorizontalOrganizer(*slabs, 0.5f, ERowAlign::Right, true, std::array{slabs->Find("B")});
    EXPECT_EQ(PlacesOf(*slabs), (Places{{-3, 0}, {-1.5f, 0}, {-1, 0}}));
    Layouts::VerticalOrganizer(*slabs, 0.5f, EVerticalAlign::Top);
    EXPECT_EQ(PlacesOf(*slabs), (Places{{0, -1}, {0, -3.5f}, {0, -5}}));
    slabs->Find("B")->SetActive(false);
    // With false the inactive B is skipped and keeps its old place. A, the gap and C make 3,
    // centred from -1.5.
    Layouts::HorizontalOrganizer(*slabs, 1, ERowAlign::Center, false);
    EXPECT_EQ(PlacesOf(*slabs), (Places{{-1.5f, 0}, {0, -3.5f}, {0.5f, 0}}));
}

TEST_F(Organizing, InnerOrganizersGoFirst) {
    const auto column = Build(R"({"components": {"VerticalOrganizer": {"_align": "Bottom", "_spacing": 1}}})");
    for (int i = 0; i < 2; ++i) ThreeSlabs(R"("HorizontalOrganizer": {})")->SetParent(column);
    Layouts::UpdateChildrenOrganizers(*column);
    // The rows must be laid out first: that pulls A down from 7 and makes each row 2 high, so the
    // upper one lands at 2 + 1 = 3. Measured before that, a row would be 8 high.
    EXPECT_EQ(PlacesOf(*column), (Places{{0, 3}, {0, 0}}));

    column->SetLocalScale({1, 2, 1});
    Step();
    EXPECT_EQ(PlacesOf(*column), (Places{{0, 4}, {0, 0}})) << "the spacing is scaled twice";
}

TEST_F(Organizing, RectanglesShareTheFreeRoom) {
    // Without a limit the children move to the panel's edges, 20 - 5 = 15 from the middle. A
    // maximum spacing of 4 puts their centres 14 apart, and a margin of 1 moves the outer one in
    // to 14.
    const std::pair<std::string, Places> cases[] = {
        {R"({})", {{0, -15}, {0, 15}}},
        {R"({"_maximumSpacing": 4})", {{0, -7}, {0, 7}}},
        {R"({"_maximumSpacing": 4, "_align": "top-left", "_sort": "INVERSE", "_margin": 1})", {{-14, 14}, {-14, 0}}},
        {R"({"_type": "HORIZONTAL", "_margin": 2})", {{-13, -2}, {13, -2}}},
        {R"({"_type": "DIAGONAL"})", {{-15, -15}, {15, 15}}},
        {R"({"_ignoreList": ["B"]})", {{0, -15}, {0, 0}}},
    };
    for (const auto& [fields, places] : cases) {
        const auto panel =
            Build(R"({"components": {"RectTransform": {"size": [40, 40]}, "Organizer": )" + fields + R"(}, "children": [
            {"name": "A", "components": {"RectTransform": {"size": [10, 10]}}},
            {"name": "B", "components": {"RectTransform": {"size": [10, 10]}}}]})");
        Step(2);
        EXPECT_EQ(PlacesOf(*panel), places) << fields;
    }
}

TEST_F(Organizing, ABackdropFollowsTheUsedSize) {
    const auto panel = Build(R"({"components": {"RectTransform": {"size": [40, 40]}, "Organizer": {"_margin": 3},
        "OrganizerBackground": {"_organizer": ".", "_rt": ".", "_getTotalHeight": true}},
        "children": [{"name": "A", "components": {"RectTransform": {"size": [10, 10]}}}]})");
    int layouts = 0;
    // Registered before the first step so that the first layout is counted.
    panel->GetComponent<Organizer>()->AfterOrganize().Register([&] { ++layouts; });
    Step();
    // The child's 10 plus a margin of 3 on both sides gives 16. Without active children the
    // margins go as well, and the event is not raised a second time.
    EXPECT_EQ(panel->GetComponent<RectTransform>()->Size(), Vec2(40, 16));
    panel->Find("A")->SetActive(false);
    Step();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->Size(), Vec2(40, 0));
    EXPECT_EQ(layouts, 1);
}

TEST_F(Organizing, AreasAreDrawnFromByTheirSize) {
    const auto ring = Build(R"({"position": [100, 0], "components": {"AreaCircumference": {"_min": 1, "_max": 2}}})");
    const auto field = Build(R"({"components": {"AreaRectangle": {"_size": [1, 4]}}})");
    field->SetLocalScale({2, 9, 1});
    const AreaCollection both({ring->GetComponent<AreaManager>(), field->GetComponent<AreaManager>()});
    int inRing = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vec3 point = both.RandomPosition();
        // The ring lies between 1 and 2 from its centre, which is 1.5 give or take 0.5, plus a
        // little for rounding.
        const bool isInRing = std::abs(Distance(point, ring->Position()) - 1.5f) <= 0.501f;
        ASSERT_TRUE(point.y == 0 && (isInRing || (std::abs(point.x) <= 1 && std::abs(point.z) <= 2)));
        inRing += isInRing;
    }
    // The ring covers 3 * Pi and the scaled field 2 * 4 = 8, so about 1082 of the 2000 points
    // belong in the ring. The field lies in the x-z plane, so its y scale of 9 has no effect.
    EXPECT_NEAR(inRing, 2000 * 3 * Pi / (3 * Pi + 8), 90);
    EXPECT_EQ(AreaCollection().RandomPosition(), Vec3(0));
}

TEST_F(Organizing, BoxesCoverRenderersAndSurviveBaking) {
    const auto slabs = ThreeSlabs(R"("BoxVolume": {}, "BoxCollider": {})");
    const auto box = slabs->GetComponent<BoxVolume>();
    slabs->SetLocalScale({2, 1, 1});
    slabs->Find("A")->SetActive(false);
    slabs->Find("C")->SetLocalPosition(Vec2(3, 0));
    QevEngineExtensions::Cover(*box, QevEngineExtensions::CalculateBounds(*slabs));
    // The active slabs span 100 to 108 in the world, which is 4 in the parent's doubled units.
    // Height and depth come from B, which is 2 high and stands at z = 2.
    EXPECT_EQ(box->Size(), Vec3(4, 2, 2));
    EXPECT_EQ(box->Center(), Vec3(2, 1, 1));

    // Baking resets the scale to 1 and moves it into the sizes, so the world bounds stay 8 wide
    // while the box grows from 4 to 8.
    Algorithm::BakeScale(*slabs);
    EXPECT_EQ(slabs->LocalScale(), Vec3(1));
    EXPECT_EQ(QevEngineExtensions::CalculateBounds(*slabs).size, Vec3(8, 2, 2));
    EXPECT_EQ(box->Size(), Vec3(8, 2, 2));
    EXPECT_EQ(slabs->GetComponent<BoxCollider>()->Size(), Vec2(2, 1));
}

TEST_F(Organizing, AHierarchyIsStackedAsAWhole) {
    const auto slabs =
        ThreeSlabs(R"("Slab": {}, "RendererSortingSetter": {"_sortingOrder": 6, "_sortingLayer": "Effects"})");
    EXPECT_EQ(slabs->GetComponent<Slab>()->SortingLayer(), Layers::SortingLayerIndex("Effects"));
    int low = 0, high = 0;
    // Orders are dealt out anew above 10 and keep their ranking: A with 3 gets 11, C with 4 gets
    // 12, B with 5 gets 13, and the root with 6 gets 14. low and high receive the ends of that
    // range.
    Algorithm::SetSortingOrderUpTo(*slabs, 10, low, high);
    Algorithm::SetLayer(*slabs, "Ground");
    // After a frame the new layer must still hold, although the setter component names "Effects".
    Step();
    std::vector<int> orders;
    for (const auto& slab : slabs->GetComponentsInChildren<Slab>()) {
        orders.push_back(slab->SortingOrder());
        EXPECT_EQ(slab->SortingLayer(), Layers::SortingLayerIndex("Ground"));
    }
    EXPECT_EQ(orders, (std::vector{14, 11, 13, 12}));
    EXPECT_EQ(std::pair(low, high), std::pair(11, 14));

    Algorithm::SetZBefore(*slabs, 5);
    // B stands 2 behind the root and is the farthest back, so the whole hierarchy moves until B is
    // 0.1 in front of 5.
    EXPECT_FLOAT_EQ(slabs->Find("B")->Position().z, 4.9f);
}

}  // namespace
