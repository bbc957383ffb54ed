#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

// Every scene and template, built but never woken, for rules to look through.
struct Content {
    struct Tree {
        // "templates/props/crate" or "scenes/Gameplay".
        std::string file;
        bool isScene;
        // A template's root, or the holder of a scene's roots.
        Ref<SceneObject> root;
    };

    // Calls visit(file, component) for every T, active or not.
    template <class T, class F>
    void ForEach(F visit) const {
        for (const Tree& tree : trees) {
            for (const auto& found : tree.root->GetComponentsInChildren<T>(Search::IncludeInactive)) {
                visit(tree.file, *found);
            }
        }
    }

    std::vector<Tree> trees;
};

// A rule of the game's data. It logs an error, naming file and field, for each breach. Declare one in any file of
// this folder:
//     const CheckRule doors("doors", [](const Content& content) { content.ForEach<Door>(...); });
class CheckRule {
public:
    using Check = void (*)(const Content& content);

    CheckRule(std::string name, Check check);

    static void RunAll(const Content& content);
};
