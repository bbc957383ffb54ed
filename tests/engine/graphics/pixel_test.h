#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "support/engine_test.h"

// A small black screen whose camera shows -2 to 2 both ways, and a way to ask what colour a world point came out.
class PixelTest : public EngineTest {
protected:
    PixelTest() { Screen::SetSize({200, 200}); }

    static ::testing::AssertionResult Shows(Vec2 world, Color expected) {
        const Texture picture = Screen::Capture();
        const Vec2 at = Camera::Main()->WorldToScreenPoint(ToVec3(world));
        const uint32_t pixel = picture.At(FloorToInt(at.x), picture.height - 1 - FloorToInt(at.y));
        const Vec3 seen = Vec3(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff) / 255.f;
        if (Distance(seen, {expected.r, expected.g, expected.b}) < 0.05f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    Ref<SceneObject> cameraObject = Build(R"({ "name": "Camera", "components": { "Camera": { "size": 2 } } })");
};
