/*
 * Checks two kinds of feedback: a camera shake that fades out, and an overlay that shows one
 * message out of those still valid. Both have to keep running while the time scale is 0, so the
 * tests stop the clock partway and run on. The overlay is observed through a subclass that records
 * the text it was last told to show.
 */
#include "engine/core/time.h"
#include "engine/reflection/describe.h"
#include "events/trace.h"
#include "support/engine_test.h"
#include "utils/animation/camera_shake.h"
#include "utils/animation/hanging_feedback.h"

class TestOverlay : public HangingFeedback {
public:
    static void Describe(TypeInfo<TestOverlay>& type);
    std::string shown;

private:
    // The base class handles the change first. A null message means that nothing is left to show
    // and is recorded as an empty text.
    void OnMessageChange(const std::shared_ptr<Message>& message) override {
        HangingFeedback::OnMessageChange(message);
        shown = message ? message->message : "";
    }
};
REGISTER_TYPE(TestOverlay) {}

namespace {

using Feedback = EngineTest;

TEST_F(Feedback, AShakeFadesInRealTimeAndLeavesItsObjectAtZero) {
    const auto shake = std::make_shared<CameraShakeInfo>(2, 24, 1);
    CameraShake::Add(shake);
    const auto rig = SceneObject::Create("Rig");
    rig->AddComponent<CameraShake>();
    // Equal shakes at once are no stronger than one.
    for (int count = 0; count < 10; ++count) CameraShake::Add(shake);
    Run(0.25f);
    const Vec3 early = rig->LocalPosition();
    EXPECT_GT(Length(early), 0);
    // A shake of strength 2 lasting 1 second has three quarters left after 0.25 seconds, hence at
    // most 1.5. Shakes that added up could go beyond that.
    EXPECT_LE(Length(early), 1.5f);

    Time::SetScale(0);
    Run(0.5f);
    // At 0.75 seconds a quarter is left, one third of the earlier three quarters. The last run
    // passes 1 second, where the offset must be exactly zero.
    EXPECT_NEAR(Distance(rig->LocalPosition(), early / 3.f), 0, 0.05f);
    Run(0.3f);
    EXPECT_EQ(rig->LocalPosition(), Vec3(0));
}

TEST_F(Feedback, TheOverlayShowsTheNewestValidMessage) {
    Trace trace;
    const auto first = HangingFeedback::CreateNewMessage("first");
    // The message is older than the overlay, which must pick it up on creation.
    const auto overlay = SceneObject::Create("Overlay")->AddComponent<TestOverlay>();
    EXPECT_EQ(overlay->shown, "first");
    EXPECT_TRUE(first->IsFullActive().Value());
    EXPECT_TRUE(HangingFeedback::HasSomeActive().Value());

    EventSlot<int> closed;
    HangingFeedback::CreateNewMessage("second", ToListener([&] { trace.Note(overlay->shown)(); }))->VoidWhen({&closed});
    closed.Trigger(0);
    // The second trigger must not run the listener again: the trace holds one entry, noted while
    // the overlay still read "second".
    closed.Trigger(0);
    EXPECT_EQ(trace.Take(), "second");
    EXPECT_EQ(overlay->shown, "first");

    // VoidThen returns a callable that voids the message and passes its argument, 3, on to the
    // given listener.
    HangingFeedback::CreateNewMessage("third")->VoidThen<int>(trace.Note<int>("then"))(3);
    EXPECT_EQ(trace.Take(), "then(3)");
    first->VoidAfterSeconds(0.5f);
    Time::SetScale(0);
    Run(0.6f);
    EXPECT_EQ(overlay->shown, "");
    EXPECT_FALSE(first->IsFullActive().Value());
    EXPECT_FALSE(HangingFeedback::HasSomeActive().Value());
}

}  // namespace
