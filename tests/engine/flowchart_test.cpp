/*
 * Runs flowcharts built from JSON and reads the order of their commands from a text. Each chart
 * shares its object with a Diary, whose Write is called by name from the commands, so one letter
 * per command leaves a trace. Blocks advance either with game time, through Run, or when a test
 * lets a waiting Gate go on.
 */
#include "engine/flowchart/flowchart.h"

#include "engine/flowchart/flow_command.h"
#include "engine/reflection/describe.h"
#include "support/engine_test.h"

namespace {

class Diary : public Component {
public:
    static void Describe(TypeInfo<Diary>& type);
    void Write(const std::string& word) { text += word; }

    std::string text;
};
// Calls find a method by its registered name. Write is registered here and Burn is not, which
// makes "Diary.Burn" a faulty call.
REGISTER_TYPE(Diary) { METHOD(Write); }

// A command such as the game adds, which waits for as long as the test likes.
class Gate : public FlowCommand {
public:
    static void Describe(TypeInfo<Gate>& type);

private:
    // Entering does not call Continue, so the block stays at this command until the test calls it.
    void OnEnter() override {}
    void OnStop() override { Chart().GetComponent<Diary>()->Write("(stopped)"); }
};
REGISTER_TYPE(Gate) { BASE(FlowCommand); }

class FlowchartTest : public EngineTest {
protected:
    // Must run before Written or any use of chart. The child "Ship" is there for Move commands to
    // find.
    void MakeChart(const std::string& blocks) {
        chart = Build(R"({ "name": "Story", "children": [{ "name": "Ship" }],
                           "components": { "Diary": {}, "Flowchart": { "blocks": )" +
                      blocks + "} } }")
                    ->GetComponent<Flowchart>();
    }
    static std::string Write(const std::string& word) {
        return R"({ "type": "Call", "call": "Diary.Write", "with": ")" + word + "\" }";
    }
    const std::string& Written() const { return chart->GetComponent<Diary>()->text; }

    Ref<Flowchart> chart;
};

TEST_F(FlowchartTest, BlocksRunInOrderAndSideBySide) {
    MakeChart(R"({ "Start": [)" + Write("a") + R"(, { "type": "RunBlock", "block": "Aside", "wait": false },
                   { "type": "RunBlock", "block": "Fly" }, )" +
              Write("d") + R"(],
                   "Aside": [{ "type": "Pause", "seconds": 0.5 }, )" +
              Write("b") + R"(],
                   "Fly": [{ "type": "Move", "target": "Ship", "by": [3, 0], "seconds": 1 }, )" +
              Write("c") + "] }");
    // Start writes "a", sets Aside going without waiting, then waits for Fly. At 0.9 s only
    // Aside's half second is over, giving "ab". At 1.1 s the one-second move has ended, so Fly
    // writes "c" and only then Start goes on to "d".
    EXPECT_TRUE(chart->ExecuteBlock("Start"));
    // A block that is still running refuses a second start, and the refusal writes no second "a".
    EXPECT_FALSE(chart->ExecuteBlock("Start"));
    EXPECT_EQ(Written(), "a");
    Run(0.9f);
    EXPECT_EQ(Written(), "ab");
    Run(0.2f);
    EXPECT_EQ(Written(), "abcd");
    EXPECT_EQ(chart->Owner().Find("Ship")->LocalPosition().x, 3);
    EXPECT_FALSE(chart->HasExecutingBlocks());
}

TEST_F(FlowchartTest, AStoppedBlockIgnoresLateAnswersAndCanRunAgain) {
    MakeChart(R"({ "Start": [{ "type": "Gate" }, )" + Write("a") +
              R"(, { "type": "Call", "call": "Flowchart.StopAllBlocks" }, )" + Write("never") + "] }");
    FlowCommand& gate = *chart->Blocks().at("Start").front();
    chart->ExecuteBlock("Start");
    // Switching the object off stops the block, which the gate's OnStop records. The Continue
    // after it answers a run that is over and must not reach Write("a").
    chart->Owner().SetActive(false);
    gate.Continue();
    EXPECT_EQ(Written(), "(stopped)");

    chart->Owner().SetActive(true);
    chart->ExecuteBlock("Start");
    gate.Continue();
    // The first Continue wrote "a" and then StopAllBlocks ended the block from inside its own
    // command. This second one finds nothing to move on, and "never" stays unwritten.
    gate.Continue();
    EXPECT_EQ(Written(), "(stopped)a");
}

TEST_F(FlowchartTest, FaultyCommandsAreReportedAndPassedOver) {
    // The errors are announced before the chart runs: a method that is not registered, a component
    // the object lacks, and a block that does not exist. The last must not leave Start waiting.
    for (const char* fault : {"Diary.Burn", "Animator.Play", "no block \"Missing\""}) ExpectError(fault);
    MakeChart(
        R"({ "Start": [{ "type": "Call", "call": "Diary.Burn" }, { "type": "Call", "call": "Animator.Play", "with": "On" },
                             { "type": "RunBlock", "block": "Missing" }, )" +
        Write("end") + "] }");
    chart->ExecuteBlock("Start");
    EXPECT_EQ(Written(), "end");
}

}  // namespace
