/*
 * Reports each required path in an animator's controller that finds nothing when followed from the
 * animator's owner. Properties and clip calls go through the same lookup, which asks for a
 * component type as well as a path, so an object without the right component fails too.
 */
#include "check/rule.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"

namespace {

const CheckRule animatedParts("animated parts", [](const Content& content) {
    content.ForEach<Animator>([](const std::string& file, Animator& animator) {
        const Ref<AnimatorController> controller = animator.Controller();
        // An animator without a controller has no paths to follow, so it passes.
        if (!controller) return;
        const auto require = [&](const std::string& path, const Type* type, const std::string& user) {
            if (FindByPath(animator.Owner(), path, type)) return;
            Log::Error("{}: {}: controller: \"{}\" of {} leads nowhere", file, animator.DebugName(), user,
                       controller->DebugName());
        };
        for (const AnimatedProperty& property : controller->Graph().properties) {
            if (!property.isOptional) require(property.path, property.component, property.name);
        }
        for (const AnimationClip& clip : controller->Graph().clips) {
            for (const AnimationCall& call : clip.calls) {
                if (!call.isOptional) require(call.path, call.call.Receiver(), clip.name + ".calls");
            }
        }
    });
});

}  // namespace
