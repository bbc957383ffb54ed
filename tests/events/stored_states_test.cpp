/*
 * Checks states that are kept beyond the object holding them: a GUID that goes through JSON, and a
 * flag stored in a file that survives a restart of the engine.
 */
#include "engine/reflection/describe.h"
#include "events/states/guid_state.h"
#include "events/states/persistent_states.h"
#include "events/trace.h"
#include "support/engine_test.h"

namespace {

using StoredStates = EngineTest;

TEST_F(StoredStates, AGuidAnnouncesItsEmptinessFirstAndSurvivesASave) {
    Trace trace;
    GuidState state;
    state.OnChange().Register(trace.Note("change"));
    state.IsEmpty().OnChange().Register(trace.Note<bool>("empty"));
    // The state starts empty, so this is silent. The first Renew announces the change of emptiness
    // before the new value; the second changes only the value.
    state.Clear();
    state.Renew();
    state.Renew();
    EXPECT_EQ(trace.Take(), "empty(False) change change");

    GuidState loaded;
    FromJson(loaded, ToJson(state));
    EXPECT_EQ(loaded.Value(), state.Value());
    EXPECT_FALSE(loaded.IsEmpty().Value());
}

TEST_F(StoredStates, APersistentFlagUndoesResetsAndOutlastsTheGame) {
    Trace trace;
    const std::string path = Home() + "/settings/shake";
    EXPECT_FALSE(PersistentValueState<bool>::Exists(path));
    PersistentBoolState& flag = PersistentBoolState::At(path, false);
    EXPECT_TRUE(FileAdapter::Exists(path));
    // The path identifies the flag, so the same object comes back and the other default is
    // ignored.
    EXPECT_EQ(&PersistentBoolState::At(path, true), &flag);
    trace.Follow(flag);

    SetTrue(flag);
    EXPECT_EQ(trace.Take(), "true change(True)");
    // Remembers true, so that Undo can bring it back after the reset to false. That restored value
    // is what the restart must find.
    flag.SaveUndo();
    flag.ResetDefault();
    EXPECT_FALSE(flag.Value());
    flag.Undo();

    Restart();
    EXPECT_TRUE(PersistentValueState<bool>::At(path, false).Value());
}

}  // namespace
