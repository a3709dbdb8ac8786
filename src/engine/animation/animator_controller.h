// What an animator plays and when: parameters, and layers of states with their transitions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace nightlark {

/// The id of a parameter's or a state's name.
constexpr int AnimatorId(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return static_cast<int>(hash);
}

class AnimatorController final : public Asset {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Parameter {
        int id = 0;
        ParameterType type = ParameterType::Float;
        float initial = 0;
    };

    /// A clip under its name, or only the name: a placeholder that an override fills.
    struct Slot {
        std::string name;
        const AnimationClip* clip = nullptr;
    };

    // Parameters and states are referred to by their positions.

    struct State {
        int id = 0;
        std::vector<Slot> slots;  // spread evenly over the blend parameter's range of 0 to 1
        std::optional<std::size_t> blendParameter;
        std::optional<std::size_t> speedParameter;
        float speed = 1;
    };

    struct Condition {
        std::size_t parameter = 0;
        Comparison comparison = Comparison::NotEqual;
        float value = 0;
    };

    struct Transition {
        std::optional<std::size_t> from;  // any other state when empty
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // in lengths of the state it leaves
        float duration = 0.15f;         // seconds
    };

    struct StateLayer {
        float weight = 1;
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> transitions;

        std::optional<std::size_t> FindState(int id) const;
    };

    void Describe(Fields& fields) override;

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<std::size_t> FindParameter(int id) const;
    const std::vector<StateLayer>& Layers() const { return _layers; }

private:
    StateLayer ReadLayer(const Field& field) const;
    State ReadState(const Field& field) const;
    Transition ReadTransition(const Field& field, const StateLayer& layer) const;
    Condition ReadCondition(const Field& field) const;
    std::size_t ParameterNamed(std::string_view name, const Field& place) const;

    std::vector<Parameter> _parameters;
    std::vector<StateLayer> _layers;
};

}  // namespace nightlark
