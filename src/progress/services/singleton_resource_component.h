#pragma once

#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/statics.h"
#include "engine/reflection/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// The base of a screen or service that exists once and is made from the template named after its class, such as
// templates/PopupManager.json. The first request finds it in the loaded scenes or makes it; it then outlives scene
// loads, and any later copy destroys itself. Register a subclass with BASE(SingletonResourceComponent<Itself>).
template <class T>
class SingletonResourceComponent : public Component {
public:
    static void Describe(TypeInfo<SingletonResourceComponent>& type) {
        type.Field("OnlyAtScene", &SingletonResourceComponent::OnlyAtScene);
    }

    // Empty while the game is not running, so that nothing is made during shutdown.
    static Ref<T> Instance() {
        if (!Application::IsPlaying()) return {};
        Ref<T>& instance = Static<Current>().instance;
        if (instance) return instance;
        if (const auto found = Candidates(); !found.empty()) return instance = found.front();
        return instance = Instantiate(Resources::LoadTemplate(TypeName(typeid(T))))->template GetComponent<T>();
    }

    // `Instance()->Warmup()` is how to say that the instance should exist from now on.
    void Warmup() const {}

    // Ties the instance to its scene instead.
    bool OnlyAtScene = false;

protected:
    // Takes the place of OnCreate. It never runs on a duplicate.
    virtual void SubSetup() = 0;

private:
    struct Current {
        Ref<T> instance;
    };

    // The active copies, without the duplicates that are waiting for the end of the frame.
    static std::vector<Ref<T>> Candidates() {
        auto copies = FindComponents<T>();
        std::erase_if(copies, [](const Ref<T>& copy) { return copy->_blockSetup; });
        return copies;
    }

    void OnCreate() final {
        if (_blockSetup) return;
        if (const auto copies = Candidates(); copies.size() > 1) {
            for (const Ref<T>& copy : copies) {
                if (copy->_isSetup) continue;
                copy->_blockSetup = true;
                Destroy(copy->Owner());
            }
        }
        if (_blockSetup) return;

        if (!OnlyAtScene) Owner().KeepAcrossLoads();
        SubSetup();
        Static<Current>().instance = static_cast<T*>(this);
        _isSetup = true;
    }

    bool _isSetup = false;
    bool _blockSetup = false;
};
