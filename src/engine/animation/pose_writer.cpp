/*
 * Binds each animated property to its target under a root, then writes poses to those targets. The
 * constructor resolves the paths, reads the present values and completes the rest pose; Write
 * compares each number with the last one shown. Bindings, properties, rest and poses all go by the
 * same index. Bindings point into the list of properties, so that list must outlive the writer and
 * must not move its elements.
 */
#include "engine/animation/pose_writer.h"

#include "engine/ui/rect_transform.h"

namespace {

using EKind = AnimatedProperty::EKind;

// The index of a choice that stands for the field's own value.
constexpr float RestChoice = -1;

Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

PoseWriter::PoseWriter(SceneObject& root, std::span<const AnimatedProperty> properties, std::vector<float>& rest) {
    for (const AnimatedProperty& property : properties) {
        Binding& binding = _bindings.emplace_back(Binding{&property});
        const Ref<Object> target = FindByPath(root, property.path, property.component);
        binding.object = target.As<SceneObject>();
        if (binding.object) binding.rect = RectTransform::Find(*binding.object);
        binding.component = target.As<Component>();
        // The offset comes from the component's actual type, which need not be the very type that
        // the track names.
        if (binding.component)
            binding.fieldOffset = binding.component->GetType().FindField(property.field->name)->offset;
        if (target) binding.shown = binding.Read();
        // A missing target adds its 0 too, which keeps the indexes in step. With three numbers
        // known, the fourth binding is the first to add one; known numbers stay, even if the
        // object now differs.
        if (rest.size() < _bindings.size()) rest.push_back(binding.shown);
    }
}

void PoseWriter::Write(std::span<const float> pose) {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // `shown` is the last number read or written here, not what the object holds now.
        if (binding.shown == pose[i] || !(binding.object || binding.component)) continue;
        binding.shown = pose[i];
        binding.Write(pose[i]);
        // Fields are written straight into memory, so the component has to be told.
        if (binding.component) binding.component->OnFieldsChanged();
    }
}

void* PoseWriter::Binding::Field() const { return static_cast<char*>(AddressOf(*component)) + fieldOffset; }

Vec3 PoseWriter::Binding::Position() const { return rect ? ToVec3(rect->AnchoredPosition()) : object->LocalPosition(); }

void PoseWriter::Binding::SetPosition(Vec3 position) const {
    rect ? rect->SetAnchoredPosition(ToVec2(position)) : object->SetLocalPosition(position);
}

float PoseWriter::Binding::Read() {
    switch (property->kind) {
        case EKind::Position: return Position()[property->channel];
        case EKind::Scale: return object->LocalScale()[property->channel];
        // The x and y angles are kept from this one reading and put back with every write: at a
        // tilt of (10, 0), a value of 90 writes (10, 0, 90).
        case EKind::Rotation: tilt = ToVec2(object->LocalEulerAngles()); return object->LocalEulerAngles().z;
        case EKind::Active: return object->IsActiveSelf();
        case EKind::Float: return static_cast<float*>(Field())[property->channel];
        case EKind::Integer: return static_cast<float>(*static_cast<int*>(Field()));
        case EKind::Bool: return *static_cast<bool*>(Field());
        case EKind::Choice:
            restChoice = property->field->type->make();
            // The present value is copied aside, so that Write can put it back when the pose
            // returns to rest.
            property->field->type->copy(restChoice.get(), Field(), {});
            break;
    }
    return RestChoice;
}

void PoseWriter::Binding::Write(float value) const {
    switch (property->kind) {
        // The other axes are read afresh and keep what they have: x = 5 at (1, 2, 0) gives (5, 2,
        // 0).
        case EKind::Position: SetPosition(With(Position(), property->channel, value)); break;
        case EKind::Scale: object->SetLocalScale(With(object->LocalScale(), property->channel, value)); break;
        case EKind::Rotation: object->SetLocalEulerAngles(ToVec3(tilt, value)); break;
        case EKind::Active: object->SetActive(value != 0); break;
        case EKind::Float: static_cast<float*>(Field())[property->channel] = value; break;
        case EKind::Integer: *static_cast<int*>(Field()) = RoundToInt(value); break;
        case EKind::Bool: *static_cast<bool*>(Field()) = value != 0; break;
        case EKind::Choice: {
            // An index outside the list throws here instead of reading past its end.
            const auto& choice = value == RestChoice ? restChoice : property->choices.at(RoundToInt(value));
            property->field->type->copy(Field(), choice.get(), {});
            break;
        }
    }
}
