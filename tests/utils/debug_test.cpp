/*
 * Exercises the debugging helpers: assets numbered by id, line shapes, stacked drawing colours, a
 * log asset and a frame rate label. The asset tests share three JSON files that refer to each
 * other by name or id, and the types at the top exist so that those files can be loaded. Drawing
 * is checked through what it leaves behind, namely the recorded debug lines and the ImGui style
 * seen during a GUI pass.
 */
#include <imgui.h>

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/graphics/debug_draw.h"
#include "engine/reflection/describe.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"
#include "utils/debug/debug_utils.h"
#include "utils/debug/drawing_states.h"
#include "utils/debug/editor_log.h"
#include "utils/debug/hashed_so_collection.h"
#include "utils/debug/hashed_so_reference.h"
#include "utils/debug/so_collection.h"

struct TestGem : HashedDataAsset {
    static void Describe(TypeInfo<TestGem>& type);
    // A gem finds its collection by asset name, so this must match the data/Gems.json that the
    // fixture writes.
    Ref<IHashedSOCollection> GetCollection() const override { return Resources::Load<BaseHashedSOCollection>("Gems"); }
};
struct TestGems : PermanentHashedSOCollection<TestGem> {
    static void Describe(TypeInfo<TestGems>& type);
};
struct TestPouch : SOCollection<TestGem> {
    static void Describe(TypeInfo<TestPouch>& type);
    // Stored in JSON as an id alone; the gem itself is looked up when Reference() is called.
    SerializablePermanentHashedSOReference<TestGem> _favourite;
};
REGISTER_TYPE(TestGem) { BASE(HashedDataAsset); }
REGISTER_TYPE(TestGems) { BASE(HashedSOCollection<TestGem>); }
REGISTER_TYPE(TestPouch) {
    BASE(SOCollection<TestGem>);
    FIELD(_favourite);
}

struct TestPanel : Component {
    static void Describe(TypeInfo<TestPanel>& type);
    void OnGui() override { draw(); }
    // OnGui calls this without a check, so it has to be assigned before the next frame.
    Action<> draw;
};
REGISTER_TYPE(TestPanel) {}

namespace {

class NumberedAssets : public EngineTest {
protected:
    // The files are written before any test body loads them. Ruby's _hashId of 1 has to agree with
    // its index in the _list of Gems, which is why a null fills index 0.
    NumberedAssets() {
        WriteAsset("data/Ruby.json", R"({"type": "TestGem", "_hashId": 1})");
        WriteAsset("data/Gems.json", R"({"type": "TestGems", "_list": [null, "Ruby"]})");
        WriteAsset("data/Pouch.json", R"({"type": "TestPouch", "_objects": ["Ruby"], "_favourite": {"_referenceHashID": 1}})");
    }
};

TEST_F(NumberedAssets, SitAtTheirIdAmongEmptyEntries) {
    const auto gems = Resources::Load<TestGems>("Gems");
    const auto ruby = Resources::Load<TestGem>("Ruby");
    // -1 and 2 lie outside the list and 0 holds null, so 1 is the one id that counts as contained.
    for (const int id : {-1, 0, 1, 2}) EXPECT_EQ(gems->ContainsHashID(id), id == 1);
    EXPECT_THROW(gems->GetElement(2), std::out_of_range);
    EXPECT_TRUE(gems->Contains(ruby));
    EXPECT_FALSE(gems->Contains(nullptr));
    // Elements() leaves the null entry out, while ToString() still prints it.
    EXPECT_EQ(gems->Elements().size(), 1u);
    EXPECT_EQ(gems->ToString(), "TestGems:\n[0] => NULL\n[1] => Ruby[1]\n");
}

TEST_F(NumberedAssets, AreFoundAgainByIdOrName) {
    const auto pouch = Resources::Load<TestPouch>("Pouch");
    // The order matters: the text shows NULL until Reference() has resolved the id, and the gem's
    // name afterwards. The lookup by name also ignores case.
    EXPECT_EQ(pouch->_favourite.ToString(), "[1]=>NULL(NULL)");
    EXPECT_EQ(pouch->_favourite.Reference(), pouch->GetByName("ruby"));
    EXPECT_EQ(pouch->_favourite.ToString(), "[1]=>Ruby[1](Ruby)");
    EXPECT_THROW(pouch->_favourite.Set(5), std::out_of_range);

    // Requesting a gem that is already a member, or null, adds nothing, so the count stays at 1.
    pouch->RequestMember(pouch->_favourite.Reference());
    pouch->RequestMember(nullptr);
    EXPECT_EQ(pouch->Count(), 1);
    // The expected error is announced before the call that logs it.
    ExpectError("Could not find item named 'Opal' on Pouch.");
    EXPECT_FALSE(pouch->GetByName("Opal"));
}

using DebugAids = EngineTest;

TEST_F(DebugAids, ShapesAreMadeOfTheExpectedLines) {
    using namespace DebugUtils;
    constexpr Vec3 o(0, 0, 0), x(1, 0, 0), z(0, 0, 1);
    constexpr Color red = Color::Red;
    // Each row holds a shape, the number of lines it adds and the end of its last line. The ends
    // follow from the sizes: the ellipse reaches 3 * 2 = 6 along its stretched axis, the arrow
    // stops 2 short of 5, and the distance mark reaches 4 / 2 to one side.
    const struct {
        Action<> draw;
        size_t lines;
        Vec3 end;
    } cases[] = {
        {[=] { Circle(x, 2, red); }, 40, {1, 0, 2}},
        {[=] { Circle(o, x, z, 1, red, true, Pi / 2); }, 6, {0, 1, 0}},
        {[=] { Elipse(o, x, z, 3, 1, red, {2, 1, 1}); }, 41, {6, 0, 0}},
        {[=] { Cone(o, x, z, Pi / 2, std::sqrt(2.f), red); }, 12, {1, 1, 0}},
        {[=] { Diamond(o, Pi, 1, red); }, 8, {-1, 0, 0}},
        {[=] { TravelArrow(o, x * 5.f, z, 2, red, 0); }, 3, {3, 0, 0}},
        {[=] { DistanceMeasure(o, x, z, red, 4); }, 3, {1, 2, 0}},
        {[=] { Polygon(std::array{o, x, z}); }, 3, z},
    };
    DebugDraw::SetVisible(true);
    for (const auto& each : cases) {
        // Lines pile up from one case to the next, so the difference is compared. The row's index
        // is printed on failure.
        const size_t before = DebugDraw::Lines().size();
        each.draw();
        EXPECT_EQ(DebugDraw::Lines().size() - before, each.lines) << &each - cases;
        EXPECT_LT(Distance(DebugDraw::Lines().back().to, each.end), 0.001f) << &each - cases;
    }
}

TEST_F(DebugAids, DrawingStatesNest) {
    DebugDraw::SetGizmoColor(Color::Blue);
    GizmosColorManager::New(Color::Red);
    GizmosColorManager::New(Color::Green);
    // Two reverts undo Green and then Red. The third finds nothing stacked and gives white rather
    // than the Blue set directly at the start.
    for (const Color color : {Color::Red, Color::Blue, Color::White}) {
        GizmosColorManager::Revert();
        EXPECT_EQ(DebugDraw::GizmoColor(), color);
    }

    std::string looks;
    SceneObject::Create("Panel")->AddComponent<TestPanel>()->draw = [&] {
        // Reads the live ImGui style: an alpha below 1 means disabled, and a text colour with no
        // green in it means red.
        const auto note = [&] {
            looks += ImGui::GetStyle().Alpha < 1 ? "grey-" : "";
            looks += ImGui::GetStyle().Colors[ImGuiCol_Text].y == 0 ? "red " : "white ";
        };
        GuiColorManager::New(Color::Red);
        GUIEnabledManager::New(false);
        note();
        GUIEnabledManager::New(true);
        note();
        // Both stacks are popped three times, though the colour was pushed once and the enabled
        // state twice. The text turns white at the first pop, the controls are enabled again at
        // the second, and the extra pops change nothing.
        for (int i = 0; i < 3; ++i) {
            GuiColorManager::Revert();
            GUIEnabledManager::Revert();
            note();
        }
    };
    Step();
    EXPECT_EQ(looks, "grey-red red grey-white white white ");
}

TEST_F(DebugAids, ALogAssetEchoesItsLines) {
    std::string line;
    const Log::Listener listener = [&](LogLevel, const std::string& text) { line = text; };
    Log::AddListener(listener);
    Resources::Create<EditorLog>("Notes")->Add("hello");
    // The listener writes to a local string, so it must be removed before that string goes out of
    // scope.
    Log::RemoveListener(listener);
    EXPECT_TRUE(line.starts_with("Notes logged new Line\n")) << line;
    EXPECT_TRUE(line.ends_with("\n" + Application::Settings().deviceName + "\nhello")) << line;
}

TEST_F(DebugAids, TheFrameRateIsShownAsItIs) {
    const auto label = Build(R"({"components": {"Label": {}, "RichTextFpsCounter": {"_textMesh": "."}}})")->GetComponent<Label>();
    Step();
    EXPECT_EQ(label->Text(), "1 FPS");
    for (const auto& [rate, text] : {std::pair{300, ">249 FPS"}, {60, "60 FPS"}}) {
        // Runs one second of frames at each rate. 300 is shown as the cap, and 60 shows that the
        // label comes down from it again.
        for (int frame = 0; frame < rate; ++frame) App().Step(1.f / rate);
        EXPECT_EQ(label->Text(), text);
    }
    // A stopped game clock must not disturb the measured rate.
    Time::SetScale(0);
    Run(1);
    EXPECT_EQ(label->Text(), "60 FPS");
}

}  // namespace
