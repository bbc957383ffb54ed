/*
 * Drives scene objects through creation, stepping, loading and destruction, and compares the order
 * of hooks with what the probes wrote into the shared journal. Journal::Take empties the journal,
 * so an expectation covers what happened since the previous Take. Many changes, such as
 * destruction and scene loads, are asked for first and carried out in a later Step, which is why
 * the tests step before they look.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "probe.h"

using testing::ElementsAre;
using testing::IsEmpty;

class LifecycleTest : public EngineTest {
protected:
    // Gives A with its child B, both already started. The create, enable and start lines are
    // thrown away, so a test sees just what it causes itself.
    Ref<SceneObject> Family() {
        const auto root = Build(R"({"name": "A", "components": {"Probe": {}},
                                    "children": [{"name": "B", "components": {"Probe": {}}}]})");
        Step();
        Journal::Take();
        return root;
    }
};

TEST_F(LifecycleTest, HooksRunByPriorityThenHierarchy) {
    Build(R"({"name": "A", "components": {"Probe": {"notesFrames": true}}, "children": [
              {"name": "B", "components": {"EarlyProbe": {"notesFrames": true}}},
              {"name": "Off", "components": {"Probe": {"enabled": false}}},
              {"name": "Hidden", "active": false, "components": {"Probe": {}}}]})");
    // B comes first although it is the child, because its type has the lower priority number. Off
    // is disabled and gets create but not enable; Hidden is inactive and gets neither.
    EXPECT_THAT(Journal::Take(), ElementsAre("B.create", "A.create", "Off.create", "B.enable", "A.enable"));
    Step();
    // The first frame is shorter than a physics step, so no fixed hook runs until the second.
    EXPECT_THAT(Journal::Take(), ElementsAre("B.start", "A.start", "B.update", "A.update", "B.late", "A.late"));
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("B.fixed", "A.fixed", "B.update", "A.update", "B.late", "A.late"));

    // With time stopped, update and late go on: 2 probes with 2 hooks over 3 frames make the 12
    // lines. Fixed hooks depend on scaled time and stay away.
    Time::SetScale(0);
    Step(3);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_THAT(Journal::Take(), testing::AllOf(testing::SizeIs(12), testing::Not(testing::Contains("A.fixed"))));
}

TEST_F(LifecycleTest, AnObjectHiddenAtOnceStartsOnlyWhenShown) {
    const auto object = Build(R"({"name": "A", "components": {"Probe": {}}})");
    // Create and enable ran within Build, but start waits for a step, and by then the object is
    // inactive. It is made up for after the object is shown, and once only, though two steps
    // follow.
    object->SetActive(false);
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.create", "A.enable", "A.disable"));
    object->SetActive(true);
    Step(2);
    EXPECT_THAT(Journal::Take(), ElementsAre("A.enable", "A.start"));
}

TEST_F(LifecycleTest, DestructionWaitsForItsTimeAndTurnsRefsFalse) {
    const auto root = Family();
    const Ref<IProbe> child = root->Child(0)->GetComponent<IProbe>();
    Destroy(root, 0.1f);
    Run(0.05f);
    EXPECT_TRUE(child);
    Run(0.1f);
    // The whole tree is disabled before the first destroy hook runs, so a hook can rely on its
    // relatives not being gone yet.
    EXPECT_THAT(Journal::Take(), ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy"));
    EXPECT_TRUE(child.IsDestroyed());
    // An empty Ref never pointed at anything, which is not the same as pointing at something
    // destroyed, though both test false.
    EXPECT_FALSE(Ref<Probe>().IsDestroyed());
    EXPECT_THROW(root->Name(), std::runtime_error);
    // Ids are not handed out again at once, or an old Ref could come to name the new object.
    EXPECT_NE(SceneObject::Create("Next").Id(), root.Id());
    EXPECT_FALSE(root);
}

TEST_F(LifecycleTest, DestructionMayBeAskedForDuringDestruction) {
    const auto root = Family();
    const auto other = Build(R"({"name": "C", "components": {"Probe": {}}})");
    const auto rescued = SceneObject::Create("Rescued", root);
    // Runs from inside A's disable and destroy hooks. It asks again for objects already on their
    // way out, adds one that was not, and moves rescued out of the doomed tree, which has to save
    // it.
    root->GetComponent<Probe>()->onHook = [=](const std::string&) {
        for (const auto& object : {root, root->Child(0), other}) Destroy(object);
        rescued->SetParent({});
    };
    Journal::Take();
    // Asked for twice here and again in the hook, yet each disable and destroy line may appear
    // once.
    Destroy(root);
    Destroy(root);
    Step();
    // C was built after Family's step, so its start falls into this one, ahead of the destruction
    // that the hook asks for.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("C.start", "A.disable", "B.disable", "A.destroy", "B.destroy", "C.disable", "C.destroy"));
    EXPECT_TRUE(rescued && rescued->IsActive());
    EXPECT_FALSE(other);
}

TEST_F(LifecycleTest, OneComponentCanBeDestroyed) {
    const auto root = Family();
    Destroy(root->GetComponent<Probe>());
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("A.disable", "A.destroy"));
    EXPECT_EQ(root->GetComponentInChildren<Probe>()->Owner().Name(), "B");
}

TEST_F(LifecycleTest, AnErrorInOneComponentIsLoggedAndTheFrameGoesOn) {
    const auto probes = Family()->GetComponentsInChildren<Probe>();
    for (const auto& probe : probes) probe->notesFrames = true;
    // The probe's other was never set, so using it throws inside A's update. B's update and A's
    // own late hook must still run in that frame.
    probes[0]->onHook = [probe = probes[0]](const std::string& hook) {
        if (hook == "update") probe->other->Add(1);
    };
    ExpectError("A (Probe): used an empty reference to Probe");
    Step();
    EXPECT_THAT(Journal::Take(), testing::IsSupersetOf({"B.update", "A.late"}));
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsUnlessAsked) {
    const auto root = Family();
    root->Child(0)->SetActive(false);
    EXPECT_EQ(FindComponents<IProbe>().size(), 1);
    EXPECT_EQ(FindComponents<IProbe>(Search::IncludeInactive).size(), 2);
    // The search upwards begins at the object itself and takes it in even though it is inactive.
    EXPECT_EQ(root->Child(0)->GetComponentsInParent<Probe>().size(), 2);
    EXPECT_FALSE(FindObject("A/B"));
    EXPECT_TRUE(FindObject("A/B", Search::IncludeInactive));
}

TEST_F(LifecycleTest, AListenerIsSkippedOnceItsOwnerIsDestroyed) {
    const auto root = Family();
    const auto parent = root->GetComponent<Probe>();
    const auto child = root->Child(0)->GetComponent<Probe>();
    WiredEvent<int> event;
    // The parent is added twice and the destroyed child is skipped, so Invoke(2) adds 2 + 2 = 4.
    // One RemoveListener takes away both entries of the parent, and the number stays 4.
    for (const auto& probe : {child, parent, parent}) event.AddListener(Bind(probe, &Probe::Add));
    Destroy(child);
    Step();
    event.Invoke(2);
    EXPECT_EQ(parent->number, 4);
    event.RemoveListener(Bind(parent, &Probe::Add));
    event.Invoke(2);
    EXPECT_EQ(parent->number, 4);
}

TEST_F(LifecycleTest, ACopyOfALiveObjectPointsIntoItself) {
    const auto outside = Build(R"({"name": "Outside"})");
    const auto original = Build(R"({"name": "A", "position": [1, 2],
        "components": {"Probe": {"other": "B", "onNumber": [{"target": "B", "call": "Probe.Add"}]}},
        "children": [{"name": "B", "components": {"Probe": {}}}]})")
                              ->GetComponent<Probe>();
    original->number = 7;
    // One reference leads out of the copied tree and one into it: the copy keeps the first and has
    // the second turned to its own child.
    original->objects = {outside, original->other->Owner()};
    // Added at run time, unlike the listener from the JSON. It is not carried over: had it been,
    // one of the two sevens below would be 12.
    original->onNumber.AddListener(Bind(original, &Probe::Add));

    // The local position (1, 2) is kept under the new parent, which stands at (1, 2) itself, so
    // the copy ends up at (2, 4).
    const auto copy = Instantiate(original, Ref<SceneObject>(original->Owner()));
    copy->onNumber.Invoke(5);
    EXPECT_EQ(copy->Owner().Path(), "A/A(Clone)");
    EXPECT_EQ(copy->Owner().Position2D(), Vec2(2, 4));
    EXPECT_THAT(copy->objects, ElementsAre(outside, copy->Owner().Child(0)));
    EXPECT_EQ(copy->other->number, 5);
    EXPECT_EQ(copy->number, 7);
    EXPECT_EQ(original->number, 7);
    EXPECT_EQ(original->other->number, 0);
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPlace) {
    const auto parent = Build(R"({"position": [10, 0], "rotation": 90, "scale": 2})");
    const auto object = Build(R"({"position": [10, 4], "rotation": [20, 30, 40]})");
    object->SetParent(parent);
    // The object is (0, 4) from its parent; turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0).
    EXPECT_LT(Distance(object->LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(Distance(object->EulerAngles(), Vec3(20, 30, 40)), 1e-2f);
    parent->SetPosition(Vec2(0, 0));
    EXPECT_LT(Distance(object->Position(), Vec3(0, 4, 0)), 1e-4f);
    // A parent under its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent->SetParent(object), std::invalid_argument);
}

TEST_F(LifecycleTest, ALoadReplacesTheSceneLaterAndSparesKeptRoots) {
    WriteAsset("scenes/Next.json", R"({"objects": [{"name": "N", "components": {"Probe": {}}}]})");
    const auto old = Family();
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();
    Scenes::Load("Next");
    // Load just takes note of the request: nothing is destroyed or created until the step.
    EXPECT_THAT(Journal::Take(), IsEmpty());
    Step();
    EXPECT_THAT(Journal::Take(),
                ElementsAre("A.disable", "B.disable", "A.destroy", "B.destroy", "N.create", "N.enable", "N.start"));
    EXPECT_TRUE(kept && !old);

    ExpectError("there is no scene \"Nowhere\"");
    Scenes::Load("Nowhere");
    Step();
    // A load that fails leaves the current scene in place.
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(LifecycleTest, AnAdditiveLoadCanBeHeld) {
    WriteAsset("scenes/More.json", R"({"objects": [{"name": "M", "components": {"Probe": {}}}]})");
    const auto old = Family();
    const auto load = Scenes::LoadAdditive("More");
    load->allowActivation = false;
    // Puts the scene's name into the same journal as the hooks, so that its place among them can
    // be checked: after enable and before start.
    Scenes::OnLoaded().AddListener([](const std::string& name) { Static<Journal>().lines.push_back(name); });
    Step(5);
    // A held load stops at 0.9 and creates no objects, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(Journal::Take(), IsEmpty());

    load->allowActivation = true;
    Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("M.create", "M.enable", "More", "M.start"));
    EXPECT_TRUE(load->isDone && old);
    EXPECT_EQ(Scenes::ActiveName(), "More");
}

TEST_F(LifecycleTest, AQuitCanBeHeldBack) {
    int asked = 0;
    // The first request gets 1 > 1 and is refused, the second 2 > 1 and goes through. This needs
    // one call of the check per request.
    Application::AddQuitCheck([&] { return ++asked > 1; });
    for (const bool quits : {false, true}) {
        Application::RequestQuit();
        Step();
        EXPECT_EQ(Application::HasQuit(), quits);
    }
}

TEST_F(LifecycleTest, LatecomersRunAfterTheirPeersAndBeforeThoseThatComeLater) {
    // More of the later kind than a look from the back of the list reaches, so both ways of placing are taken.
    const auto probe = [](const std::string& kind, const std::string& name) {
        return R"({"name": ")" + name + R"(", "components": {")" + kind + R"(": {"notesFrames": true}}})";
    };
    std::vector<Ref<SceneObject>> made;
    // P0 to P11 take their places before the first step. Then P11 goes, P12 joins behind its
    // peers, and E1 has to be placed after E0 but ahead of every P.
    for (int i = 0; i < 12; ++i) made.push_back(Build(probe("Probe", "P" + std::to_string(i))));
    Build(probe("EarlyProbe", "E0"));
    Step();
    Destroy(made.back());
    Build(probe("Probe", "P12"));
    Build(probe("EarlyProbe", "E1"));
    Step();
    // Drops the lines of the step that starts and destroys, leaving one settled frame to compare.
    Journal::Take();
    Step();

    std::vector<std::string> updates;
    for (const std::string& entry : Journal::Take()) {
        if (entry.ends_with(".update")) updates.push_back(entry.substr(0, entry.find('.')));
    }
    std::vector<std::string> expected{"E0", "E1"};
    for (int i = 0; i < 11; ++i) expected.push_back("P" + std::to_string(i));
    expected.push_back("P12");
    EXPECT_EQ(updates, expected);
}

TEST_F(LifecycleTest, ASleeperMissesItsFrameHooksUntilItsTimeOrUntilWoken) {
    Build(R"({"name": "A", "components": {"Probe": {"notesFrames": true}}})");
    Build(R"({"name": "B", "components": {"Probe": {"notesFrames": true}}})");
    const auto a = FindObject("A")->GetComponent<Probe>();
    Step(2);
    Journal::Take();
    // Empties the journal with each call, so it counts A's lines since the last Take.
    const auto hooksOfA = [] {
        auto lines = Journal::Take();
        return std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("A."); });
    };

    // Three steps are about 0.05 seconds, still within the nap; the further 0.1 goes past its end.
    a->Nap(Time::Now() + 0.1);
    Step(3);
    EXPECT_EQ(hooksOfA(), 0);
    Run(0.1f);
    EXPECT_GT(hooksOfA(), 0);

    // Disabled and enabled again while asleep, it still sleeps until woken.
    a->Nap(std::nullopt);
    a->SetEnabled(false);
    a->SetEnabled(true);
    Run(1);
    EXPECT_THAT(Journal::Take(), testing::IsSupersetOf({"A.disable", "A.enable", "B.update", "B.late"}));
    EXPECT_EQ(hooksOfA(), 0);
    a->WakeUp();
    Step();
    EXPECT_THAT(Journal::Take(), testing::IsSupersetOf({"A.update", "A.late", "B.update", "B.late"}));
}
