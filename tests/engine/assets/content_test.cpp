/*
 * Writes small JSON templates, assets and scenes, loads them and checks the objects that result.
 * The first tests cover how content is combined: templates that extend and embed others, and
 * assets that share, inherit and refer in circles. A table of faulty files then pins the wording
 * of the errors. The last tests follow the lifetime of assets that belong to an object, where
 * destruction and scene loads are checked only after a step.
 */
#include "engine/assets/resources.h"
#include "engine/reflection/describe.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"

// Counting goes on from the explicit value, so rare is 6.
NAMED_ENUM(ESampleKind, plain, fancy = 5, rare);

// Has one field for each kind of value under test: a ranged number, a named value, a color, a
// reference to another asset and one to a component inside a template.
struct SampleAsset : Asset {
    static void Describe(TypeInfo<SampleAsset>& type);

    int size = 1;
    ESampleKind kind{};
    Color tint;
    Ref<SampleAsset> next;
    Ref<Probe> spawns;
};

REGISTER_TYPE(SampleAsset) {
    FIELD(size);
    FIELD(kind);
    FIELD(tint);
    FIELD(next);
    FIELD(spawns);
}

using ContentTest = EngineTest;

TEST_F(ContentTest, TemplatesExtendEmbedAndOverride) {
    // tall_lamp extends lamp, raises its Bulb's number from 2 to 3 and removes Shade with null.
    // room then embeds tall_lamp beside a Bulb of its own, so the same path can mean two different
    // objects, depending on where it was written.
    WriteAsset("templates/t.json", R"({"entries": {
        "lamp": {"components": {"Probe": {"number": 1, "other": "/Bulb"}}, "children": [
            {"name": "Bulb", "components": {"Probe": {"number": 2, "other": "/"}}}, {"name": "Shade"}]},
        "tall_lamp": {"template": "t/lamp", "scale": [1, 2], "overrides": {"Bulb:Probe.number": 3, "Shade": null}},
        "room": {"components": {"Probe": {}}, "children": [
            {"name": "Bulb", "components": {"Probe": {"number": 9}}},
            {"template": "t/tall_lamp", "overrides": {"Bulb": {"components": {"Probe": {"objects": ["/Bulb"],
                "onNumber": [{"target": "/", "call": "Probe.Add", "with": 4},
                             {"call": "SceneObject.SetActive", "with": false}]}}}}}]}}})");
    const auto room = Instantiate(Resources::LoadTemplate("t/room"));
    // An embedded template that is given no name goes by the last part of its path.
    const auto lamp = room->Find("tall_lamp")->GetComponent<Probe>();
    EXPECT_EQ(room->Name(), "room(Clone)");
    EXPECT_EQ(lamp->Owner().ChildCount(), 1);
    EXPECT_EQ(lamp->Owner().LocalScale(), Vec3(1, 2, 1));

    // "/" is the root of the template in which a path is written, wherever that ends up.
    const auto bulb = lamp->other;
    EXPECT_EQ(bulb->number, 3);
    // This path was written in lamp, so it means the lamp's root even though the lamp now sits
    // inside room.
    EXPECT_EQ(bulb->other, lamp);
    // The override that holds this path was written in room, so it finds room's own Bulb, the
    // first child, and not the lamp's.
    EXPECT_EQ(bulb->objects.at(0), room->Child(0));
    // The listener's written argument of 4 wins over the 100 passed here, and its target is room's
    // root. The second listener names no target and so acts on the bulb's own object.
    bulb->onNumber.Invoke(100);
    EXPECT_EQ(room->GetComponent<Probe>()->number, 4);
    EXPECT_FALSE(bulb->Owner().IsActive());
}

TEST_F(ContentTest, AssetsAreSharedExtendEachOtherAndMayFormCircles) {
    WriteAsset("templates/spawn.json", R"({"components": {"Probe": {"number": 8}}})");
    WriteAsset("data/s/A.json",
               R"({"type": "SampleAsset", "size": 3, "kind": "rare", "next": "s/B", "spawns": "@spawn"})");
    // Loading A needs B, and B needs A twice, as its base and inside the inline Inner. B takes
    // over size, kind and spawns, and replaces tint and next.
    WriteAsset("data/s/B.json", R"({"extends": "s/A", "tint": "#ff000000", "next": {"name": "Inner", "next": "s/A"}})");
    const auto a = Resources::Load<SampleAsset>("s/A");
    const auto b = a->next;
    EXPECT_EQ(b->Name(), "B");
    EXPECT_EQ(b->size, 3);
    EXPECT_EQ(static_cast<int>(b->kind), 6);
    // The last pair of digits is alpha.
    EXPECT_EQ(b->tint, Color(1, 0, 0, 0));
    EXPECT_EQ(b->next->next, a);
    // The circle must resolve without a word in the journal.
    EXPECT_THAT(Journal::Take(), testing::IsEmpty());
    EXPECT_EQ(Instantiate(b->spawns)->number, 8);
    // Inner was written inside B and has no file, so it is not listed. The others are the very
    // instances loaded above.
    EXPECT_THAT(Resources::LoadAll<SampleAsset>("s"), testing::ElementsAre(a, b));
}

TEST_F(ContentTest, EveryFaultNamesItsFileAndField) {
    // Each row holds the folder, the file's text and the start of the error that follows its path.
    // Files are named by row number, and the rows that refer to bad11 and bad12 must stay at those
    // positions to refer to themselves; add new rows after them.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"templates", R"({"name": )", "parse error at line 1"},
        {"templates", R"({"name": "A", "name": "B"})", "the key \"name\" is written twice"},
        {"templates", R"({"name": "A", "colour": 1})", "A: colour: an object has no such key"},
        {"templates", R"({"name": "A", "layer": "Nope"})", "A: layer: there is no layer"},
        {"templates", R"({"name": "A", "components": {"Nope": {}}})", "A: Nope: there is no such component type"},
        {"templates", R"({"name": "A", "components": {"SampleAsset": {}}})",
         "A: SampleAsset: SampleAsset is not a component"},
        {"templates", R"({"name": "A", "components": {"Probe": {"numbr": 1}}})",
         "A: Probe: Probe has no field \"numbr\""},
        {"templates", R"({"name": "A", "components": {"Probe": {"number": 1.5}}})",
         "A: Probe.number: expected a whole number"},
        {"templates", R"({"name": "A", "components": {"Probe": {"objects": [".", "X"]}}})",
         "A: Probe.objects.1: there is no object at \"X\""},
        {"templates", R"({"name": "A", "components": {"Probe": {"onNumber": [{"call": "Probe.Note"}]}}})",
         "A: Probe.onNumber: Probe.Note does not take"},
        {"templates", R"({"name": "A", "overrides": {"X": {}}})", "A: overrides.X: there is no child"},
        {"templates", R"({"children": [{"template": "bad11"}]})", "template: \"bad11\" extends or contains itself"},
        {"data", R"({"extends": "bad12"})", "extends: \"bad12\" extends itself"},
        {"data", R"({"type": "Nope"})", "type: there is no type"},
        {"data", R"({"type": "SampleAsset", "kind": "odd"})", "kind: \"odd\" is not one of plain, fancy, rare"},
        {"data", R"({"type": "SampleAsset", "next": "Layers"})", "next: \"Layers\" is not a SampleAsset"},
        {"data", R"({"type": "SampleAsset", "size": 3000000000})", "size: 3000000000 is not within"},
    };
    int index = 0;
    for (const auto& [folder, text, error] : cases) {
        const std::string name = fmt::format("bad{}", index++);
        WriteAsset(fmt::format("{}/{}.json", folder, name), text);
        // Has to be expected before the file is read below.
        ExpectError(fmt::format("{}/{}.json: {}", folder, name, error));
        // A file lies in only one of the two folders, so both lookups are made and the one that
        // fits the row reads it.
        Resources::Find<Asset>(name);
        Resources::FindTemplate(name);
    }
}

// Holds an asset, written inline or by path.
struct AssetHolder : Component {
    static void Describe(TypeInfo<AssetHolder>& type);

    Ref<SampleAsset> asset;
};

REGISTER_TYPE(AssetHolder) { FIELD(asset); }

// An inline asset belongs to whatever it was read for: a scene object, an object kept across
// loads, or a template. An asset with a file of its own belongs to none of them.
TEST_F(ContentTest, AnInlineAssetGoesWithTheObjectItWasReadFor) {
    WriteAsset("data/s/Shared.json", R"({"type": "SampleAsset", "size": 5})");
    WriteAsset("templates/crate.json", R"({"components": {"AssetHolder": {"asset": {"size": 4}}}})");
    WriteAsset("scenes/Room.json", R"({"objects": [
        {"name": "Plain", "components": {"AssetHolder": {"asset": {"size": 2}}}},
        {"name": "Keeper", "components": {"AssetHolder": {"asset": {"size": 3}}}},
        {"name": "Named", "components": {"AssetHolder": {"asset": "s/Shared"}}}]})");
    const auto holderOf = [](std::string_view name) {
        return FindObject(name)->GetComponent<AssetHolder>()->asset;
    };
    // Each call makes a new clone, but the inline asset was read for the template, so the clones
    // share it.
    const auto crateAsset = [] {
        return Instantiate(Resources::LoadTemplate("crate"))->GetComponent<AssetHolder>()->asset;
    };
    Ref<SampleAsset> plain, kept, shared, crate;
    for (int load = 0; load < 3; ++load) {
        Scenes::Load("Room");
        // The old scene's objects and their assets are gone only once this frame has run.
        Step();
        // Each load of the scene reads its own, and lets go of those the last load read.
        EXPECT_FALSE(plain);
        // Remembered for the next round, which checks that it has gone. In the first round the
        // reference was still empty.
        plain = holderOf("Plain");
        EXPECT_EQ(plain->size, 2);
        if (load == 0) {
            // Taken in the first round only: later loads read a new Keeper beside the kept one,
            // and a lookup by name could find either.
            kept = holderOf("Keeper");
            FindObject("Keeper")->KeepAcrossLoads();
            shared = holderOf("Named");
            crate = crateAsset();
        }
        // What an object kept across loads, a data asset and a template hold stays.
        EXPECT_TRUE(kept && shared && crate);
        EXPECT_EQ(crateAsset(), crate);
        // 3 from Keeper, 5 from the shared file and 4 from the crate, so the contents have
        // survived as well.
        EXPECT_EQ(kept->size + shared->size + crate->size, 12);
    }
}

TEST_F(ContentTest, AnAssetMadeForAnObjectGoesWithIt) {
    WriteAsset("scenes/Room.json", R"({"objects": [{"name": "Shelf"}]})");
    Scenes::Load("Room");
    Step();
    const auto crate = SceneObject::Create("Crate");
    // This is the component and not its object, so the assets made for it below are tied to the
    // component's life.
    const auto box = SceneObject::Create("Box")->AddComponent<AssetHolder>();
    const auto byObject = Resources::Create<SampleAsset>("a", *crate);
    const auto byComponent = Resources::Create<SampleAsset>("b", *box);
    const auto early = Resources::Create<SampleAsset>("c", *box);
    const auto byScene = Resources::Create<SampleAsset>("d", *FindObject("Shelf"));
    // Destroyed ahead of its owner, which must leave the owner's other asset alone and do no harm
    // when the owner goes too.
    Destroy(early);
    Step();
    EXPECT_FALSE(early);
    EXPECT_TRUE(byObject && byComponent && byScene);

    Destroy(crate);
    Destroy(box);
    Step();
    EXPECT_FALSE(byObject);
    EXPECT_FALSE(byComponent);
    // Shelf still stands, so its asset outlives the other two until the scene is loaded anew.
    EXPECT_TRUE(byScene);
    Scenes::Load("Room");
    Step();
    EXPECT_FALSE(byScene);
}
