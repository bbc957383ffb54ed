/*
 * Answers questions about layers from one shared asset. Loading it drops layers whose numbers are
 * out of range and turns the pairs of names into one bit mask per layer, so that MetBy is a plain
 * look-up.
 */
#include "engine/scene/layers.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/reflection/describe.h"

// The asset "Layers".
class LayerNames : public Asset {
public:
    static void Describe(TypeInfo<LayerNames>& type);

    // The transparent comparison lets NameToLayer search with a string_view without making a
    // string.
    std::map<std::string, int, std::less<>> layers;
    std::vector<std::string> sortingLayers;
    // The collision matrix. Each pair is written once, either way round.
    std::map<std::string, std::vector<std::string>> meets;
    // Worked out from `meets` in OnLoaded: bit b of entry a is set when layers a and b meet.
    std::array<LayerMask, 32> metBy;

private:
    void OnLoaded() override {
        // This has to come before the pairs, because AddPair uses the numbers as indices into
        // metBy and as shifts of a 32-bit value.
        std::erase_if(layers, [this](const auto& layer) {
            const bool isBad = layer.second < 0 || layer.second > 31;
            if (isBad) Log::Error("{}: layers.{}: a layer is a number from 0 to 31", DebugName(), layer.first);
            return isBad;
        });
        for (const auto& [name, others] : meets) {
            for (const std::string& other : others) AddPair(name, other);
        }
    }

    void AddPair(const std::string& a, const std::string& b) {
        // Checked first because operator[] below would add an unknown name as layer 0.
        if (!layers.contains(a) || !layers.contains(b)) {
            return Log::Error("{}: meets.{}: \"{}\" is no layer", DebugName(), a, layers.contains(a) ? b : a);
        }
        // Both directions are set, so one mention of a pair is enough: layers 3 and 5 set bit 5 in
        // metBy[3] and bit 3 in metBy[5].
        metBy[layers[a]].bits |= 1u << layers[b];
        metBy[layers[b]].bits |= 1u << layers[a];
    }
};

REGISTER_TYPE(LayerNames) {
    FIELD(layers);
    FIELD(sortingLayers);
    FIELD(meets);
}

namespace {
const LayerNames& Names() {
    struct Cache {
        Ref<LayerNames> names = Resources::Load<LayerNames>("Layers");
    };
    return *Static<Cache>().names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto layer = Names().layers.find(name);
    if (layer == Names().layers.end()) throw JsonError(fmt::format("there is no layer \"{}\"", name));
    return layer->second;
}

// If two names share a number, the first in alphabetical order is returned; a number without a
// name gives an empty string.
std::string Layers::LayerToName(int layer) {
    for (const auto& [name, number] : Names().layers) {
        if (number == layer) return name;
    }
    return "";
}

// A layer outside 0 to 31 throws.
LayerMask Layers::MetBy(int layer) { return Names().metBy.at(layer); }

int Layers::SortingLayerIndex(std::string_view name) {
    const auto& names = Names().sortingLayers;
    const auto layer = std::ranges::find(names, name);
    if (layer == names.end()) throw JsonError(fmt::format("there is no sorting layer \"{}\"", name));
    return static_cast<int>(layer - names.begin());
}

// One unknown name throws and no mask is made; an empty list gives a mask that contains no layer.
LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const auto name : names) mask = mask | OfLayer(Layers::NameToLayer(name));
    return mask;
}
