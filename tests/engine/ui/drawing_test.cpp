/*
 * Builds small screens from JSON, captures the frame and judges it by its pixels. Exact colours
 * are either counted over the whole shot or read at one point, so the expected figures are areas
 * in pixels on the 1280x720 canvas. The last test also reads the draw call count after its
 * capture.
 */
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "ui_test.h"

class UiDrawingTest : public UiTest {
protected:
    // The colour as 0xrrggbb, at a point measured from the bottom left.
    static uint32_t At(const Texture& shot, int x, int y) {
        // Rows run from the top, hence the flip of y. A pixel holds red in its lowest byte:
        // 0xAABBGGRR is swapped to 0xRRGGBBAA, and the shift drops alpha.
        return __builtin_bswap32(shot.At(x, shot.height - 1 - y)) >> 8;
    }
    static int Count(const Texture& shot, uint32_t color) {
        return static_cast<int>(std::ranges::count_if(
            shot.pixels, [&](uint32_t pixel) { return __builtin_bswap32(pixel) >> 8 == color; }));
    }
};

// The blue canvas sorts above the mask and hides a 50x50 corner of the 100x100 that the mask
// leaves of the red. White at alpha 0.2 over black is 0.2 * 255 = 51, or 0x33, on 30 of 100
// columns.
TEST_F(UiDrawingTest, MasksGroupsFillsAndSortingShow) {
    Show(R"({ "components": { "Image": { "color": "#000000" } } },
            { "rect": { "anchor": "top-left", "size": [50, 50] }, "components": { "Canvas": { "sortingOrder": 1 }, "Image": { "color": "#0000ff" } } },
            { "rect": { "anchor": "top-left", "size": [100, 100] }, "components": { "Mask": {} },
              "children": [{ "rect": { "size": [900, 900] }, "components": { "Image": { "color": "#ff0000" } } }] },
            { "rect": { "anchor": "bottom-left", "size": [100, 100] }, "components": { "CanvasGroup": { "alpha": 0.2 } },
              "children": [{ "components": { "Image": { "fill": "horizontal", "amount": 0.3 } } }] },
            { "rect": { "size": [100, 100] }, "components": { "Image": { "color": "#00ff00", "fill": "radial", "amount": 0.25 } } })");
    const Texture shot = Screen::Capture();
    EXPECT_EQ(Count(shot, 0x0000ff), 50 * 50);
    EXPECT_EQ(Count(shot, 0xff0000), 100 * 100 - 50 * 50);
    EXPECT_EQ(Count(shot, 0x333333), 30 * 100);
    EXPECT_EQ(Count(shot, 0x00ff00), 50 * 50);
    // This point is 20 right of and 20 above the centre, so the quarter drawn is the top right
    // one.
    EXPECT_EQ(At(shot, 660, 380), 0x00ff00u);
}

// Blue, the later sibling, covers the disc at the centre. The second point is 60 to the right,
// outside the 20x20 image and also outside the showcase's own 10x10 rectangle, which does not clip
// the disc.
TEST_F(UiDrawingTest, AShowcaseDrawsItsSpritesInTheCanvassOrder) {
    Show(R"({ "components": { "Image": { "color": "#000000" } } },
            { "rect": { "size": [10, 10] }, "components": { "Showcase": {} },
              "children": [{ "scale": 200, "components": { "SpriteRenderer": { "sprite": "ui/disc", "color": "#ff0000" } } }] },
            { "rect": { "size": [20, 20] }, "components": { "Image": { "color": "#0000ff" } } })");
    const Texture shot = Screen::Capture();
    EXPECT_EQ(At(shot, 640, 360), 0x0000ffu);
    EXPECT_EQ(At(shot, 700, 360), 0xff0000u);
}

TEST_F(UiDrawingTest, LabelsOnScreenAndInTheWorldShareTheSpritesDrawCall) {
    Build(R"({ "position": [0, 0, -10], "components": { "Camera": {} } })");
    // Twenty separate world canvases, from x = -8 to 7.2, would cost far more than two draw calls
    // if each were drawn by itself.
    for (int i = 0; i < 20; ++i) {
        Build(fmt::format(R"({{ "position": [{}, 2], "scale": 0.01, "components": {{ "Canvas": {{ "space": "world" }},
                                "Label": {{ "text": "<color=#00ff00>{}", "size": 60, "outline": 3 }} }} }})", i * 0.8 - 8, i));
    }
    Show(R"({ "template": "ui/main_button", "overrides": { "Label:Label.text": "<color=#ff00ff>PLAY" } },
            { "template": "ui/chip", "rect": { "anchor": "top" } })");
    const Texture shot = Screen::Capture();
    EXPECT_GT(Count(shot, 0x00ff00), 1000);
    EXPECT_GT(Count(shot, 0xff00ff), 300);
    EXPECT_LE(Screen::DrawCalls(), 2);
}
