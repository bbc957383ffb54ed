/*
 * Draws small scenes and checks single pixels, draw calls and frame counts. Most tests place discs
 * made by Disc and ask Shows for the colour at a world point; the view is four units wide on a
 * screen of 200 pixels, so one unit is 50 pixels. Overlays and a developer panel are drawn by
 * small components of the tests' own. Where only the changed part of a frame is redrawn, the
 * result is compared with the same frame drawn whole, which a change of screen size brings about.
 */
#include <imgui.h>

#include "engine/assets/resources.h"
#include "engine/graphics/debug_draw.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_batch.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tilemap.h"
#include "engine/input/virtual_input.h"
#include "engine/reflection/describe.h"
#include "pixel_test.h"

namespace {

class Drawing : public PixelTest {
protected:
    // A disc about one unit wide.
    static Ref<SpriteRenderer> Disc(Color color, Vec2 position = {0, 0}, Ref<SceneObject> parent = {}) {
        const auto object = SceneObject::Create("Disc", parent);
        object->SetPosition(position);
        // The dot picture is about 0.32 units wide, hence the scale of three.
        object->SetLocalScale({3, 3, 1});
        const auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Resources::Load<Sprite>("fx/basic/dot"));
        renderer->SetColor(color);
        return renderer;
    }
};

// Fills the screen with a texture that is red above and blue below, clipped to the left half.
class ClippedOverlay : public Renderer {
public:
    static void Describe(TypeInfo<ClippedOverlay>& type);
    bool IsOverlay() const override { return true; }
    Rect WorldBounds() const override { return {}; }
    void Draw(SpriteBatch& batch) override {
        // The clip is given in pixels, so 100 is half of the screen's 200.
        batch.SetClip(Rect{0, 0, 100, 200});
        batch.Draw(texture, batch.Visible(), Color::White);
    }

    // Pixels hold red in the lowest byte and alpha in the highest, and the upper row comes first:
    // 0xff0000ff is red, 0xffff0000 blue.
    std::shared_ptr<const Texture> texture = std::make_shared<Texture>(Texture{1, 2, {0xff0000ff, 0xffff0000}});
};
REGISTER_TYPE(ClippedOverlay) { BASE(Renderer); }

// Squares of plain colour, more than an atlas page holds, all drawn on the same spot: alternately one from the first
// half and one from the second, so that every other one lies on another page.
class Mosaic : public Renderer {
public:
    static void Describe(TypeInfo<Mosaic>& type);
    bool IsOverlay() const override { return true; }
    Rect WorldBounds() const override { return {}; }
    void Draw(SpriteBatch& batch) override {
        // With an even number of squares the very last one is drawn last and ends on top. An odd
        // number would leave the last one out.
        const size_t half = squares.size() / 2;
        for (size_t index = 0; index < half; ++index) {
            for (const auto& square : {squares[index], squares[half + index]}) {
                batch.Draw(square, Rect{0, 0, 100, 100}, Color::White);
            }
        }
    }

    std::vector<std::shared_ptr<const Texture>> squares;
};
REGISTER_TYPE(Mosaic) { BASE(Renderer); }

class ButtonPanel : public Component {
public:
    static void Describe(TypeInfo<ButtonPanel>& type);
    int presses = 0;

private:
    void OnGui() override {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({100, 100});
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
        // Button is true only in the frame in which the press is completed, so adding it counts
        // presses and not frames.
        presses += ImGui::Button("Go", {80, 80});
        ImGui::End();
    }
};
REGISTER_TYPE(ButtonPanel) {}

}  // namespace

TEST_F(Drawing, SpritesAreUprightFlippedAndBlended) {
    // The shard's shaded facet is on its left, and its right corner is above the middle.
    const auto shard = Disc(Color::White);
    shard->SetSprite(Resources::Load<Sprite>("fx/basic/shard"));
    const Color shade{0.79f, 0.78f, 0.86f};
    EXPECT_TRUE(Shows({-0.15f, 0}, shade));
    EXPECT_TRUE(Shows({0.25f, 0.1f}, Color::White));
    EXPECT_TRUE(Shows({0.3f, -0.12f}, Color::Black));
    shard->SetFlipX(true);
    EXPECT_TRUE(Shows({0.15f, 0}, shade));

    Disc(Color::Red, {1, 1});
    const auto veil = Disc(Color::Green.WithAlpha(0.5f), {1, 1});
    // Half-transparent green over red leaves half of each. The additive material keeps the red
    // whole and adds half the green.
    EXPECT_TRUE(Shows({1, 1}, {0.5f, 0.5f, 0}));
    veil->SetMaterial(Resources::Load<Material>("Materials/Additive"));
    EXPECT_TRUE(Shows({1, 1}, {1, 0.5f, 0}));
    // The two materials blend differently, yet all three sprites go out in one call.
    EXPECT_EQ(Screen::DrawCalls(), 1);
}

TEST_F(Drawing, PicturesOnOtherAtlasPagesOrUnderOtherEffectsShareDrawCallsInTheirOrder) {
    const auto mosaic = SceneObject::Create("Mosaic")->AddComponent<Mosaic>();
    constexpr int Side = 256, Count = 80;
    for (uint32_t index = 0; index < Count; ++index) {
        // All squares but the last are nearly black, with their index as the red value, at most
        // 78. If the order were lost between atlas pages, the spot would come out dark and not
        // red.
        const uint32_t red = index == Count - 1 ? 0xff0000ffu : 0xff000000u | index;
        mosaic->squares.push_back(std::make_shared<Texture>(Texture{Side, Side, std::vector(Side * Side, red)}));
    }
    EXPECT_TRUE(Shows({-1.5f, -1.5f}, Color::Red));
    EXPECT_EQ(Screen::DrawCalls(), 1);
    Destroy(mosaic->Owner());

    // A blinking disc needs other shading than its neighbours, which may be drawn before it unless they overlap it.
    Disc(Color::Red, {-1, 1});
    Disc(Color::Red, {0, 1})->GetMaterial()->SetFloat("_BlinkStrength", 0.5f);
    const auto last = Disc(Color::Green, {1, 1});
    EXPECT_TRUE(Shows({1, 1}, Color::Green));
    // The two plain discs share a call although the blinking one stands between them in order.
    EXPECT_EQ(Screen::DrawCalls(), 2);
    // Now the green disc lies on the blinking one and must be drawn after it, so it can no longer
    // join the first red disc: three calls.
    last->Owner().SetPosition(Vec2(0, 1));
    EXPECT_TRUE(Shows({0, 1}, Color::Green));
    EXPECT_EQ(Screen::DrawCalls(), 3);
}

// Each step sets a stronger key against the one before. The later object wins at first, then the
// nearer one, then the higher order, and last the layer, which beats an order of 1.
TEST_F(Drawing, OrderIsLayerThenOrderThenDepthThenHierarchy) {
    const auto red = Disc(Color::Red), green = Disc(Color::Green);
    EXPECT_TRUE(Shows({0, 0}, Color::Green));
    green->Owner().SetPosition(Vec3(0, 0, 1));
    EXPECT_TRUE(Shows({0, 0}, Color::Red));
    green->SetSortingOrder(1);
    EXPECT_TRUE(Shows({0, 0}, Color::Green));
    red->SetSortingLayerName("UI");
    EXPECT_TRUE(Shows({0, 0}, Color::Red));
    red->SetEnabled(false);
    EXPECT_TRUE(Shows({0, 0}, Color::Green));
}

TEST_F(Drawing, AGroupSortsAsOneAndKeepsItsInnerOrder) {
    const auto group = SceneObject::Create("Group")->AddComponent<SortingGroup>();
    // The orders 100 and 50 count only inside the group. Outside, the group's own order stands for
    // both discs, so green at 1 covers them until the group is set to 2.
    Disc(Color::Red, {0, 0}, group->Owner())->SetSortingOrder(100);
    Disc(Color::Blue, {0, 0}, group->Owner())->SetSortingOrder(50);
    Disc(Color::Green)->SetSortingOrder(1);
    EXPECT_TRUE(Shows({0, 0}, Color::Green));
    group->SetSortingOrder(2);
    EXPECT_TRUE(Shows({0, 0}, Color::Red));
}

TEST_F(Drawing, MaterialParametersShowOnTheirOwnRendererOnly) {
    const auto shared = Resources::Load<Material>("Materials/Plain");
    const auto disc = Disc(Color::Red), neighbour = Disc(Color::Red, {1, 0});
    disc->SetMaterial(shared);
    neighbour->SetMaterial(shared);
    // GetMaterial gives this renderer a material of its own, so the changes below leave the shared
    // one, and with it the neighbour, as they were.
    const auto own = disc->GetMaterial();
    own->SetColor("_BlinkColor", Color::Blue);
    own->SetColor("_Color", Color::Green);

    // At half strength the blink mixes red with blue evenly, and _Strength mixes it with the green
    // of _Color.
    const std::pair<const char*, Color> cases[] = {
        {"_BlinkStrength", {0.5f, 0, 0.5f}}, {"_BlinkAmount", {0.5f, 0, 0.5f}}, {"_Strength", {0.5f, 0.5f, 0}}};
    for (const auto& [name, expected] : cases) {
        own->SetFloat(name, 0.5f);
        EXPECT_TRUE(Shows({0, 0}, expected)) << name;
        // This point is inside the sprite's square but outside the round picture: a tint must not
        // fill transparent pixels.
        EXPECT_TRUE(Shows({0.43f, 0.43f}, Color::Black)) << name;
        EXPECT_TRUE(Shows({1, 0}, Color::Red)) << name;
        // Back to zero, or the next parameter would be mixed on top of this one.
        own->SetFloat(name, 0);
    }

    own->SetFloat("_Shine", 1);
    EXPECT_TRUE(Shows({0, 0}, {1, 0.1f, 0.1f}));
    // The shine moves with game time: its band has only begun to lighten the middle before this,
    // and is strong there 0.47 s later.
    Run(0.47f);
    EXPECT_TRUE(Shows({0, 0}, {1, 0.7f, 0.7f}));

    Destroy(disc->Owner());
    Step();
    // The renderer's own material goes when the renderer does; the reference to it turns empty.
    EXPECT_FALSE(own);
}

TEST_F(Drawing, AShineIsDrawnInStepsWhileItSweepsOverItsSpriteAndNotBetweenSweeps) {
    const auto disc = Disc(Color::Red);
    disc->SetMaterial(Resources::Load<Material>("Materials/Plain"));
    disc->GetMaterial()->SetFloat("_Shine", 1);
    // Draws the first picture now, so that it is not counted among the shine's.
    Screen::Capture();
    int drawn = 0;
    for (int frame = 0; frame < 96; ++frame) {  // A period of 1.6 s.
        Step();
        const int before = Screen::FramesDrawn();
        const std::vector<uint32_t> picture = Screen::Capture().pixels;
        drawn += Screen::FramesDrawn() - before;
        // Going to another size and back forces a whole redraw to compare with. It lies outside
        // the counted stretch above, so these frames do not add to drawn.
        Screen::SetSize({201, 200});
        Screen::Capture();
        Screen::SetSize({200, 200});
        EXPECT_TRUE(picture == Screen::Capture().pixels) << "frame " << frame;
    }
    // About half of the period, in steps of two frames, and one more for the band's last picture.
    EXPECT_GT(drawn, 20);
    EXPECT_LT(drawn, 30);
}

TEST_F(Drawing, APaletteRecoloursByBrightnessOrOnlyItsKeyHue) {
    // Halfway along, this table is orange; white is at its pale end.
    const auto white = Disc(Color::White), orange = Disc(Color::White, {1, 0});
    orange->SetSprite(Resources::Load<Sprite>("fx/tables/ember"));
    const Color ash{0.77f, 0.76f, 0.82f};
    for (const auto& renderer : {white, orange}) {
        renderer->GetMaterial()->SetTexture("_ColorPalette", Resources::Load<Sprite>("fx/tables/ash"));
    }
    // Without a key the palette goes by brightness, so white takes the colour of the table's pale
    // end.
    EXPECT_TRUE(Shows({-0.2f, 0.2f}, ash));
    // With an orange key only that hue is recoloured: the white disc turns white again, while the
    // orange picture turns grey.
    for (const auto& renderer : {white, orange}) renderer->GetMaterial()->SetColor("_PaletteKey", {1, 0.5f, 0.1f});
    EXPECT_TRUE(Shows({-0.2f, 0.2f}, Color::White));
    EXPECT_TRUE(Shows({1.15f, 0}, {0.52f, 0.52f, 0.56f}));
}

TEST_F(Drawing, TheScreenEffectRecoloursTheWorldButNotOverlays) {
    Disc(Color::White, {1, 1});
    const auto overlay = SceneObject::Create("Overlay")->AddComponent<ClippedOverlay>();
    const auto effect = Resources::Load<Material>("Materials/Flashback");
    // Setting the effect alone changes nothing; it shows once _Contribution is raised below. That
    // value is set on the same material the camera already holds.
    Camera::Main()->SetScreenEffect(effect);
    EXPECT_TRUE(Shows({1, 1}, Color::White));

    effect->SetFloat("_Contribution", 1);
    EXPECT_TRUE(Shows({1, 1}, {1, 0.95f, 0.84f}));
    // The empty background is recoloured as well, while the overlay on the left keeps its pure red
    // and blue.
    EXPECT_TRUE(Shows({1, -1}, {0.11f, 0.06f, 0.09f}));
    EXPECT_TRUE(Shows({-1, 1.5f}, Color::Red));
    EXPECT_TRUE(Shows({-1, -1.5f}, Color::Blue));

    overlay->texture = std::make_shared<Texture>(Texture{1, 1, {0xff00ff00}});
    EXPECT_TRUE(Shows({-1, 1.5f}, Color::Green));
}

TEST_F(Drawing, TiledSpritesAndLinesRepeatTheirPicture) {
    Build(R"({ "name": "Dots", "position": [0, 1], "components": {
        "SpriteRenderer": { "sprite": "fx/basic/dot", "drawMode": "Tiled", "size": [0.8, 0.32] },
        "LineRenderer": { "points": [[-1, -2], [-1, 0]], "width": 0.5, "sprite": "fx/basic/dot", "tiled": true } } })");
    // The tiles start at the left edge, -0.4, and are 0.32 wide, so the second is centred on 0.08.
    // The point (-0.08, 1.13) falls between the round pictures of two tiles, and 0.45 is past the
    // end.
    EXPECT_TRUE(Shows({0.08f, 1}, Color::White));
    EXPECT_TRUE(Shows({-0.08f, 1.13f}, Color::Black));
    EXPECT_TRUE(Shows({0.45f, 1}, Color::Black));
    EXPECT_TRUE(Shows({-1, -0.75f}, Color::White));
    EXPECT_TRUE(Shows({-1.2f, -1}, Color::Black));
    // The line's points are world positions, not moved by the object's own place at y = 1. Were
    // they moved, a dot would be centred here.
    EXPECT_TRUE(Shows({-1, 0.25f}, Color::Black));
}

TEST_F(Drawing, ATilemapShowsAndNamesTheTileUnderAPointWhereverItIsMoved) {
    const auto floor = Build(R"({ "name": "Floor", "components": { "Tilemap": { "rows": ["r ", "bb"], "legend": {
        "r": { "sprites": ["fx/basic/dot"], "color": "#ff0000" }, "b": { "sprites": ["fx/basic/dot"], "color": "#0000ff" }
    } } } })")
                           ->GetComponent<Tilemap>();
    floor->Owner().SetPosition(Vec2(299, -1));
    cameraObject->SetPosition(Vec2(300, 0));
    // The last text row is row 0, so (0, 1) is the red tile. Cells below zero can be set too.
    floor->SetTile({-1, -1}, floor->GetTile({0, 1}));

    EXPECT_TRUE(Shows({299.5f, 0.5f}, Color::Red));
    EXPECT_TRUE(Shows({300.5f, -0.5f}, Color::Blue));
    EXPECT_TRUE(Shows({298.5f, -1.5f}, Color::Red));
    // The point is 0.1 left of and below the map's origin and belongs to cell (-1, -1): cells are
    // found by rounding down, not towards zero.
    EXPECT_EQ(floor->TileAt({298.9f, -1.1f})->GetColor(), Color::Red);
    EXPECT_EQ(floor->TileAt({299.1f, -0.9f})->GetColor(), Color::Blue);
    // A blank in the rows is a cell without a tile.
    EXPECT_FALSE(floor->TileAt({300.5f, 0.5f}));
}

TEST_F(Drawing, WhatIsOutOfViewCostsNoDrawCallAndNoSizeIsHarmless) {
    // The disc's left edge is at about 2.1, just outside the view, which ends at 2. The wider
    // screen later in this test reaches to 4 and shows it.
    Disc(Color::Red, {2.6f, 0});
    Screen::Capture();
    EXPECT_EQ(Screen::DrawCalls(), 0);
    Screen::SetSize({0, 0});
    Application::Draw();
    // With no height to divide by, the aspect is taken as 1.
    EXPECT_EQ(Camera::Main()->Aspect(), 1);
    Screen::SetSize({400, 200});
    EXPECT_TRUE(Shows({2.6f, 0}, Color::Red));
}

TEST_F(Drawing, AMissingSpriteIsLoggedAndTheRestIsDrawn) {
    // The error has to be announced before the sprite is asked for.
    ExpectError("fx/basic/nothing");
    Build(R"({ "name": "Hole", "components": { "SpriteRenderer": { "sprite": "fx/basic/nothing" } } })");
    const auto disc = Disc(Color::Red);
    EXPECT_TRUE(Shows({0, 0}, Color::Red));
    EXPECT_EQ(disc->GetSprite()->AlphaAt({0.5f, 0.5f}), 1);
    // The point is given in fractions of the picture, so this is near a corner, outside the dot.
    EXPECT_EQ(disc->GetSprite()->AlphaAt({0.05f, 0.05f}), 0);
}

TEST_F(Drawing, DebugLinesShowOnlyWhenTurnedOnAndForTheirTime) {
    const auto draw = [] { DebugDraw::Line({-1, 0, 0}, {1, 0, 0}, Color::Red, 0.5f); };
    draw();
    EXPECT_TRUE(Shows({0, 0}, Color::Black));
    DebugDraw::SetVisible(true);
    draw();
    // The line is given half a second: at 0.4 s it still shows, at 0.6 s it is gone.
    Run(0.4f);
    EXPECT_TRUE(Shows({0, 0}, Color::Red));
    Run(0.2f);
    EXPECT_TRUE(Shows({0, 0}, Color::Black));
}

TEST_F(Drawing, ADeveloperPanelIsSeenAndCanBePressed) {
    const auto panel = SceneObject::Create("Panel")->AddComponent<ButtonPanel>();
    // The mouse is measured from the bottom of the screen and the panel from the top, so 180 is 20
    // pixels down, on the button.
    VirtualInput::MoveMouse({20, 180});
    Step(3);
    EXPECT_FALSE(Shows({-1.6f, 1.6f}, Color::Black));
    EXPECT_TRUE(Shows({-1.6f, -1.6f}, Color::Black));
    VirtualInput::SetMouseButton(EMouseButton::Left, true);
    // Press and release come with no frame between them and must still count as one press.
    VirtualInput::SetMouseButton(EMouseButton::Left, false);
    Step(3);
    EXPECT_EQ(panel->presses, 1);
}

// A frame is drawn only where it differs from the last: it must come out as if it had been drawn whole.
TEST_F(Drawing, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    // A speck moving under a disc that stands still.
    const auto speck = Disc(Color::Cyan, {1, -0.95f});
    // Made before the yellow disc, the speck is drawn beneath it.
    speck->Owner().SetLocalScale({0.3f, 0.3f, 1});
    const auto under = Disc(Color::Yellow, {1, -0.6f});
    const auto low = Disc(Color::Red, {-1, -1});
    const auto middle = Disc(Color::Green, {-0.6f, -0.6f});
    const auto high = Disc(Color::Blue, {1, 1});
    const auto overlay = SceneObject::Create("Overlay")->AddComponent<ClippedOverlay>();
    const auto effect = Resources::Load<Material>("Materials/Flashback");
    // The capture at the other size is needed, as it makes the screen give up what it kept of the
    // last frame; the second one then starts from nothing.
    const auto drawnWhole = [] {
        Screen::SetSize({201, 200});
        Screen::Capture();
        Screen::SetSize({200, 200});
        return Screen::Capture().pixels;
    };
    const auto moveOver = [&] {
        for (int frame = 0; frame < 40; ++frame) {
            // Over 40 frames the blue disc goes from y = 1 down to about -0.37, across the yellow
            // one, while the speck beneath jumps between three places. Drawing directly moves no
            // game time on.
            high->Owner().SetPosition(Vec2(1, 1 - frame * 0.035f));
            speck->Owner().SetPosition(Vec2(1 + frame % 3 * 0.05f, -0.95f));
            Application::Draw();
        }
    };
    // The changes build on each other and must keep their order: "one back" needs "one gone", and
    // the move under the effect needs the effect set.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a move under another", [&] { low->Owner().SetPosition(Vec2(-0.8f, -0.9f)); }},
        {"a colour", [&] { high->SetColor(Color::White); }},
        {"one gone", [&] { middle->Owner().SetActive(false); }},
        {"one back", [&] { middle->Owner().SetActive(true); }},
        {"a new picture", [&] { overlay->texture = std::make_shared<Texture>(Texture{1, 1, {0xff00ff00}}); }},
        {"a screen effect", [&] { Camera::Main()->SetScreenEffect(effect), effect->SetFloat("_Contribution", 1); }},
        {"a move under the effect", [&] { high->Owner().SetPosition(Vec2(1.2f, 0.8f)); }},
        {"the effect gone", [&] { Camera::Main()->SetScreenEffect({}); }},
        // Long enough for those below to be kept as a picture of their own, which it then moves over; and what
        // changes below it later must mend that picture. Drawn whole, a frame starts without one.
        {"one moving for a while", [&] { moveOver(); }},
        {"then one below it moving too", [&] {
             moveOver();
             under->Owner().SetPosition(Vec2(0.9f, -0.5f));
         }},
        {"then one below it gone", [&] {
             moveOver();
             under->Owner().SetActive(false);
         }},
    };
    // Gives the first entry a finished frame to differ from; without it "nothing" would have to
    // draw one.
    Screen::Capture();
    for (const auto& [change, make] : changes) {
        const int drawn = Screen::FramesDrawn();
        make();
        // Taken before drawnWhole, which throws away the kept frame this picture was built from.
        const std::vector<uint32_t> picture = Screen::Capture().pixels;
        if (std::string(change) == "nothing") {
            EXPECT_EQ(Screen::FramesDrawn(), drawn);
        }
        EXPECT_TRUE(picture == drawnWhole()) << change;
    }
}
