#include "drive/driver.h"
#include "support/engine_test.h"

class ScreenCommandsTest : public EngineTest {
protected:
    ScreenCommandsTest() {
        WriteAsset("scenes/Traps.json", R"({ "objects": [{ "name": "Screen", "template": "ui/screen", "children": [
            { "name": "Under", "template": "ui/button", "overrides": { "Label:Label.text": "<b>Go" } },
            { "name": "Off", "template": "ui/button", "active": false },
            { "name": "Faded", "template": "ui/button", "components": { "CanvasGroup": { "alpha": 0 } } },
            { "name": "Edge", "template": "ui/button", "rect": { "at": [660, 0] } },
            { "name": "Blocker", "components": { "Image": {} } }] }] })");
        driver.RunScript("scene Traps");
    }

    std::string FailureOf(const std::string& script) {
        try {
            driver.RunScript(script);
            return "";
        } catch (const CommandFailed& failure) {
            return failure.what();
        }
    }

    Driver driver{App()};
};

TEST_F(ScreenCommandsTest, WhatAPlayerCouldNotDoOrSeeFailsTheScript) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap Under", "is covered by Screen/Blocker"},
        {"tap Off", "is hidden"},
        {"hold Faded 1", "is hidden"},
        {"drag Edge 10 0 1", "is off screen"},
        {"tap Nothing", "there is no Nothing"},
        {"until shown Faded within 0.1", "was not shown"},
        {"until gone Under within 0.1", "did not go"},
        {"expect text Under \"Stop\"", "reads \"Go\""},
        {"monkey 70", "input stayed blocked"},
    };
    for (const auto& [script, reason] : cases) {
        const std::string failure = FailureOf(script);
        EXPECT_NE(failure.find(reason), failure.npos) << script << ": " << failure;
    }
}
