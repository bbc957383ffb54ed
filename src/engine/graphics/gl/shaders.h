#pragma once

// Colours are premultiplied throughout, which makes an additive quad one whose alpha is 0.
namespace Shaders {

constexpr const char* Vertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aLayer;
out vec3 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(aPosition, 0.0, 1.0);
    uv = vec3(aUv, aLayer);
    tint = aTint;
})";

// Nearly every pixel goes through this one. The bias prefers the sharper of two sizes.
constexpr const char* Plain = R"(
uniform highp sampler2DArray picture;
in vec3 uv;
in vec4 tint;
out vec4 color;
void main() { color = texture(picture, uv, -0.35) * tint; })";

// The band of shine reaches 0.14 along the diagonal each way: the quad stream counts on it to know when the band is
// off the sprite.
constexpr const char* Effects = R"(
uniform highp sampler2DArray picture;
uniform highp sampler2DArray table;
uniform vec4 region;      // The sprite's place in `picture`.
uniform vec4 tableRegion;
uniform float tableLayer;
uniform float tableWeight;
uniform vec3 tableKey;    // When not grey, only this hue is looked up.
uniform vec4 overlay;     // A premultiplied colour laid over the sprite's shape.
uniform float shine;
uniform float sweep;      // Where the band of shine is along the sprite's diagonal.
in vec3 uv;
in vec4 tint;
out vec4 color;

vec3 Chroma(vec3 rgb) { return rgb - (rgb.r + rgb.g + rgb.b) / 3.0; }

void main() {
    vec4 texel = texture(picture, uv, -0.35);
    vec3 rgb = texel.rgb / max(texel.a, 0.001);

    float brightness = clamp(dot(rgb, vec3(0.299, 0.587, 0.114)), 0.0, 1.0);
    vec2 tableUv = tableRegion.xy + tableRegion.zw * vec2(brightness, 0.5);
    vec4 mapped = textureLod(table, vec3(tableUv, tableLayer), 0.0) * tableWeight;
    vec3 key = Chroma(tableKey), chroma = Chroma(rgb);
    if (length(key) > 0.01) {
        float likeness = dot(chroma, normalize(key)) / max(length(chroma), 0.001);
        mapped *= smoothstep(0.8, 0.9, likeness) * smoothstep(0.03, 0.1, length(chroma));
    }
    rgb = rgb * (1.0 - mapped.a) + mapped.rgb;

    float opacity = max(tint.a, max(tint.r, max(tint.g, tint.b)));
    rgb = rgb * tint.rgb * (1.0 - overlay.a) + overlay.rgb * opacity;

    vec2 local = (uv.xy - region.xy) / max(region.zw, 0.00001);
    float band = 1.0 - smoothstep(0.08, 0.14, abs(local.x * 0.7 + local.y * 0.3 - sweep));
    rgb = mix(rgb, vec3(opacity), shine * (0.1 + 0.6 * band));

    color = vec4(rgb, tint.a) * texel.a;
})";

}  // namespace Shaders
