/*
 * Writes small SVG sources into a temporary folder, runs the cook program on them and loads the
 * result as the game would. Draw makes a source, RunCook cooks all of them and starts the game
 * anew, and Show puts a cooked sprite before the camera for pixel checks. The order matters, since
 * RunCook's restart ends whatever scene a test had built.
 */
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "pixel_test.h"

namespace {

// Runs the real cook on sources of the test's own, and gives the game what comes out.
class Cook : public PixelTest {
protected:
    // The folder member is already made when this body runs, so In may be used here.
    Cook() { settings.cookedFolder = In("cooked"); }

    std::string In(const std::string& path) const { return folder.Path() + "/" + path; }
    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        Files::Write(In("assets/art/" + name + ".svg"),
                     "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>");
    }
    bool RunCook() {
        // The variable is set for this one command, so a value from the surroundings does not
        // reach the cook. Its messages replace those of the run before in "errors".
        const std::string command = fmt::format("VELMARS_COOK_CACHE= '{}/velmars-cook' --assets '{}' --out '{}' 2>'{}'",
                                                Application::DataFolder(), In("assets"), In("cooked"), In("errors"));
        const bool succeeded = std::system(command.c_str()) == 0;
        // The restart happens after a failed cook too, so that a test can still load the sources
        // that succeeded. The new game needs its screen size and camera set again.
        Restart();
        Screen::SetSize({200, 200});
        SceneObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(2);
        return succeeded;
    }
    static Ref<SpriteRenderer> Show(const std::string& sprite) {
        const auto renderer = SceneObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Resources::Load<Sprite>(sprite));
        return renderer;
    }

    TemporaryFolder folder;
};

}  // namespace

TEST_F(Cook, ASheetsSymbolsKeepTheirPivotBorderAndSharedParts) {
    Draw("kit", "", R"(<style>.edge { fill: #f00 }</style>
        <symbol id="_core" viewBox="0 0 1 1"><rect width="1" height="1" fill="#00f"/></symbol>
        <symbol id="panel" viewBox="-50 -100 100 100" data-pivot="-50 0" data-border="40 10 20 30">
          <rect class="edge" x="-50" y="-100" width="100" height="100"/><use href="#_core" x="-10" y="-90" width="40" height="40"/>
        </symbol>)");
    ASSERT_TRUE(RunCook());
    // A symbol whose name starts with an underscore gives no sprite of its own, yet others can
    // still use it as a part.
    EXPECT_FALSE(Resources::Find<Sprite>("kit/_core"));
    const auto panel = Show("kit/panel");
    // The pivot (-50, 0) is the lower left corner of the view box, as y points down in SVG. At 100
    // units to one world unit the panel therefore covers 0 to 1 both ways.
    EXPECT_EQ(panel->WorldBounds(), (Rect{0, 0, 1, 1}));
    // The source gives left, top, right, bottom; the sprite holds left, bottom, right, top.
    EXPECT_EQ(panel->GetSprite()->Border(), Vec4(40, 30, 20, 10));
    EXPECT_TRUE(Shows({0.6f, 0.7f}, Color::Blue));

    // Stretched to 1.9, the borders keep their widths of 0.4 on the left and 0.2 on the right, and
    // the blue core fills the 0.4 to 1.7 between them. So 0.35 and 1.75 must still be red.
    panel->SetDrawMode(EDrawMode::Sliced);
    panel->SetSize({1.9f, 1.9f});
    EXPECT_TRUE(Shows({0.35f, 1.5f}, Color::Red));
    EXPECT_TRUE(Shows({0.5f, 1.7f}, Color::Blue));
    EXPECT_TRUE(Shows({1.75f, 1.5f}, Color::Red));
}

TEST_F(Cook, OnlyChangedSourcesAreCookedAndLeftoversGo) {
    for (const char* name : {"same", "changed", "removed"}) Draw(name, "viewBox='0 0 10 10'", "");
    ASSERT_TRUE(RunCook());
    const auto cookedAt = std::filesystem::last_write_time(In("cooked/art/same.sprites"));

    // The same bytes are written again, so the cook has to go by content: the cooked file's time
    // must not change.
    Draw("same", "viewBox='0 0 10 10'", "");
    Draw("changed", "viewBox='0 0 30 10'", "");
    Files::Delete(In("assets/art/removed.svg"));
    ASSERT_TRUE(RunCook());
    EXPECT_TRUE(std::filesystem::last_write_time(In("cooked/art/same.sprites")) == cookedAt);
    EXPECT_EQ(Resources::Load<Sprite>("changed")->PixelSize().x, 30);
    EXPECT_FALSE(Resources::Find<Sprite>("removed"));
}

TEST_F(Cook, ABadSourceIsNamedAndDoesNotStopTheOthers) {
    Draw("good", "viewBox='0 0 10 10'", "");
    Draw("unclosed", "viewBox='0 0 10 10'", "<g>");
    Draw("sizeless", "", "");
    Draw("dangling", "viewBox='0 0 10 10'", "<rect fill='url(#nowhere)'/>");
    // The second run shows that a fault is told again when its source has not changed since.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(RunCook());
        for (const char* fault : {"art/unclosed.svg", "art/sizeless.svg", "art/dangling.svg: error: line 2"}) {
            EXPECT_NE(Files::Read(In("errors")).find(fault), std::string::npos) << fault;
        }
        EXPECT_TRUE(Resources::Find<Sprite>("good"));
    }
}

TEST_F(Cook, SpritesStayRightWhenTheyOverflowTheAtlas) {
    constexpr int Count = 24;
    std::string symbols;
    // Every eighth picture is wider than the rest, so the atlas has to place mixed sizes.
    // Neighbours differ in blue by its full range, which makes a mix-up plain.
    for (int i = 0; i < Count; ++i) {
        symbols += fmt::format(
            "<symbol id='{}' viewBox='0 0 {} 300'><rect width='500' height='300' fill='rgb({},0,{})'/></symbol>", i,
            i % 8 ? 300 : 500, i * 10, i % 2 * 255);
    }
    Draw("big", "", symbols);
    ASSERT_TRUE(RunCook());
    const auto renderer = Show("big/0");
    // The three extra turns come back to pictures 0, 1 and 2 after all the others were shown, when
    // their places in the atlas may have been given away.
    for (int turn = 0; turn < Count + 3; ++turn) {
        const int i = turn % Count;
        renderer->SetSprite(Resources::Load<Sprite>(fmt::format("big/{}", i)));
        EXPECT_TRUE(Shows({0, 0}, {i * 10 / 255.f, 0, float(i % 2)})) << i;
    }
}
