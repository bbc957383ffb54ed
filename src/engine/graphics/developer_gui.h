#pragma once

#include <memory>

class SpriteBatch;
struct SDL_Window;
struct Texture;

// Dear ImGui for developer panels. A component overrides OnGui and calls ImGui there, in screen pixels from the top
// left. Panels run once a frame whether or not it is drawn; a press on one does not reach the game.
class DeveloperGui {
public:
    DeveloperGui();
    DeveloperGui(const DeveloperGui&) = delete;
    ~DeveloperGui();

    // With a window ImGui reads its events; without, it follows the injected mouse.
    void RunPanels(SDL_Window* window);
    // In a view of screen pixels.
    void Draw(SpriteBatch& batch);

private:
    std::shared_ptr<const Texture> _font;
    bool _readsWindow = false;
};
