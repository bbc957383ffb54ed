/*
 * Plays a two-line conversation through a flowchart and checks how taps, the Return key and a
 * stopped flowchart move the dialogue panel along. SetUp starts the block, so each test begins
 * with the first line on show. The texts are read from the scene by object path, and an object
 * that cannot be found reads as "(hidden)".
 */
#include "engine/core/time.h"
#include "engine/flowchart/dialogue_panel.h"
#include "engine/flowchart/flowchart.h"
#include "engine/input/virtual_input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace {

// The panel is the engine's, but its template gets its texts from the library's localizers.
class DialogueTest : public EngineTest {
protected:
    void SetUp() override {
        // The second Say has no speaker, which is what hides the name plate later on.
        chart = Build(R"({ "components": { "Flowchart": { "blocks": { "Start": [
            { "type": "Say", "speaker": { "nameCode": "game_title", "portrait": "ui/icons/star" },
              "text": "<Mind the crystals. They bite, and they do not let go.>" },
            { "type": "Say", "text": "<Nobody listened.>" }] } } } })")
                    ->GetComponent<Flowchart>();
        chart->ExecuteBlock("Start");
    }

    void Tap() {
        // The finger goes down and up before a frame passes, and the two steps after it let the
        // panel react.
        VirtualInput::FingerDown(0, {100, 600});
        VirtualInput::FingerUp(0);
        Step(2);
    }

    static std::string Shown(const char* path) {
        const auto object = FindObject(path);
        return object ? object->GetComponent<Label>()->Text() : "(hidden)";
    }

    Ref<Flowchart> chart;
};

TEST_F(DialogueTest, OneTapFinishesTheTypingAndTheNextEndsTheLine) {
    // Taken before any typing has been stepped, yet it equals the text after typing has ended, so
    // the label holds the whole line from the start.
    const std::string first = Shown("Line/Text");
    EXPECT_EQ(Shown("NamePlate/Name"), "Velmars");
    Tap();
    EXPECT_TRUE(DialoguePanel::Active()->IsTyping()) << "a press left over from the fight must not count";
    Run(0.3f);
    Tap();
    EXPECT_FALSE(DialoguePanel::Active()->IsTyping());

    // While time stands still a tap must not end the line; once the scale is back at 1, the same
    // tap does.
    Time::SetScale(0);
    Tap();
    EXPECT_EQ(Shown("Line/Text"), first);
    Time::SetScale(1);
    Tap();
    EXPECT_NE(Shown("Line/Text"), first);
    EXPECT_EQ(Shown("NamePlate/Name"), "(hidden)");

    // Typing also ends by itself. It is waited for because a press during typing would finish the
    // typing rather than the line.
    EXPECT_TRUE(RunUntil([] { return !DialoguePanel::Active()->IsTyping(); }));
    VirtualInput::SetKey(EKey::Return, true);
    Step();
    EXPECT_FALSE(chart->HasExecutingBlocks());
    EXPECT_FALSE(DialoguePanel::Active());
}

TEST_F(DialogueTest, StoppingTheFlowchartTakesThePanelDown) {
    Run(0.3f);
    chart->StopAllBlocks();
    // Active() is empty at once, while the box is looked for again after 0.3 seconds.
    EXPECT_FALSE(DialoguePanel::Active());
    Run(0.3f);
    EXPECT_FALSE(FindObject("Dialogue/Box"));
}

}  // namespace
