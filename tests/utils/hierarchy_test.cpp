/*
 * Checks searches through a scene tree by name or component type, together with naming objects for
 * logs and creating them from templates. The shared tree repeats the names Body and Item at
 * different depths and puts components on some of the namesakes, so the order of a search decides
 * what it finds. Each test gets a fresh tree and may destroy parts of it.
 */
#include "support/engine_test.h"
#include "utils/engine/geometry/volumes.h"
#include "utils/engine/hierarchy_search.h"
#include "utils/engine/object_names.h"

namespace {

using namespace QevEngineExtensions;

class Hierarchy : public EngineTest {
protected:
    // These members are initialised in the order they are declared, and each one needs the one
    // before it. The deep Item is inactive, so finding it also shows that inactive objects are
    // searched.
    Ref<SceneObject> body = Build(R"({"name": "Body", "components": {"BoxVolume": {}}, "children": [
        {"name": "Arm", "children": [{"name": "Item", "active": false, "components": {"BoxVolume": {}, "CapsuleVolume": {}}}]},
        {"name": "Item", "children": [{"name": "Body"}]}]})");
    Ref<SceneObject> arm = body->Find("Arm");
    Ref<SceneObject> deepItem = arm->Find("Item");
};

TEST_F(Hierarchy, NamesAreSearchedNearestFirstWhateverTheirCase) {
    const auto innerBody = body->Find("Item/Body");
    // The Item directly below Body wins over the one inside Arm, although Arm comes first among
    // the children. An upward search includes the object it starts from.
    EXPECT_EQ(FindDescendent(body, "item"), body->Find("Item"));
    EXPECT_EQ(FindAncestry(innerBody, "BODY"), innerBody);
    EXPECT_FALSE(FindAncestry(arm, "Item"));
    EXPECT_FALSE(FindDescendent(Ref<Component>(), "Item"));

    Ref<BoxVolume> above, below;
    FindAncestry(innerBody, above, "body");
    FindDescendent(body, below, "item");
    EXPECT_EQ(above, body->GetComponent<BoxVolume>()) << "past a namesake that lacks the component";
    EXPECT_EQ(below, deepItem->GetComponent<BoxVolume>());
    EXPECT_TRUE(TransformExtensions::Contains(body, deepItem));
    EXPECT_FALSE(TransformExtensions::Contains(deepItem, body));
}

TEST_F(Hierarchy, RequestsAddOnlyWhatNoSearchFinds) {
    Ref<BoxVolume> box;
    RequestAncestry(arm, box);
    // box is already set, so this must neither replace it nor add a component to Arm.
    RequestSibling(arm, box);
    EXPECT_EQ(box, body->GetComponent<BoxVolume>());
    Ref<CapsuleVolume> capsule;
    RequestDescendent(arm, capsule);
    EXPECT_EQ(capsule, deepItem->GetComponent<CapsuleVolume>());
    EXPECT_TRUE(arm->ComponentList().empty());

    Destroy(box);
    Step();
    // The box on Body is gone and the one on the deep Item lies below Arm, where this search does
    // not look, so a new box is added to Arm.
    RequestSiblingOrAncestry(arm, box);
    ASSERT_TRUE(box);
    EXPECT_EQ(box, arm->GetComponent<BoxVolume>());
}

TEST_F(Hierarchy, ObjectsAreNamedForLogs) {
    EXPECT_EQ(HierarchyNameOrNull(deepItem->GetComponent<BoxVolume>()), "Body.Arm.Item<BoxVolume>");
    EXPECT_EQ(NameOrNull(body->GetComponent<BoxVolume>()), "Body");
    Destroy(arm);
    Step();
    // Destroying Arm takes its child along. Names of destroyed objects fall back to the given
    // text, or to "NULL" by default.
    EXPECT_EQ(HierarchyNameOrNull(deepItem, "gone"), "gone");
    EXPECT_EQ(NameOrNull(arm), "NULL");
    // The values pointed to are compared, not the addresses, and a null pointer does not equal a
    // value.
    EXPECT_TRUE(Algorithm::SafeEquals(std::make_shared<int>(1), std::make_shared<int>(1)));
    EXPECT_FALSE(Algorithm::SafeEquals(std::make_shared<int>(1), {}));
}

TEST_F(Hierarchy, TemplatesAreInstantiatedByPath) {
    WriteAsset("templates/crate.json", R"({"name": "Crate"})");
    // The name is resolved to templates/crate.json, and the copy is marked in its own name.
    EXPECT_EQ(ResourcesUtils::Instantiate("crate")->Name(), "Crate(Clone)");
    EXPECT_THROW(ResourcesUtils::Instantiate("nothing"), std::invalid_argument);
}

}  // namespace
