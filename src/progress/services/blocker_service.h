#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "progress/services/singleton_resource_component.h"

class Image;
class SceneObject;

// A layer over the whole screen that swallows every tap for as long as anybody holds it. Holds are counted by key, so
// each ShowBlocker needs its HideBlocker. The newest key decides whether the layer can be seen.
class BlockerService : public SingletonResourceComponent<BlockerService> {
public:
    static void Describe(TypeInfo<BlockerService>& type);

    // A key that was once shown transparent stays so until it is fully released.
    void ShowBlocker(const std::string& key, bool transparent);
    // A key that is not held is ignored.
    void HideBlocker(const std::string& key);
    void ClearAll();
    bool IsBlocking() const { return !_holds.empty(); }

private:
    struct BlockerData {
        std::string Key;
        int Count = 0;
        bool Transparent = false;
    };

    void SubSetup() override;
    void UpdateTransparency();

    Ref<SceneObject> Blocker;
    Ref<::Image> Image;

    Color _originalColor;
    std::vector<BlockerData> _holds;  // In the order they were first shown.
};
