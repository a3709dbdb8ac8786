/*
 * Builds a controller from its content fields. Names are hashed with `AnimatorId` and turned into
 * positions as they are read, so content has to be read in dependency order: parameters before
 * layers, and a layer's states before its transitions. States and conditions look parameters up in
 * `_parameters`, while transitions look states up in the layer being built. A name that is not
 * found is reported at the field that used it.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace nightlark {
namespace {

template <class T>
std::optional<std::size_t> FindById(const std::vector<T>& items, int id) {
    // A linear search in which the first match wins, so of two entries with the same id the later
    // one cannot be found by name.
    const auto match = std::ranges::find(items, id, &T::id);
    return match == items.end() ? std::nullopt : std::optional<std::size_t>(match - items.begin());
}

AnimatorController::Parameter ReadParameter(const Field& field) {
    AnimatorController::Parameter parameter{.id = AnimatorId(field.Key())};
    // The short form gives only the type and leaves `initial` at 0; the long form has a required
    // `type` and an optional `value`.
    if (field.IsScalar()) {
        Read(field, parameter.type);
        return parameter;
    }
    Fields fields(field);
    fields.Required("type", parameter.type);
    fields.Optional("value", parameter.initial);
    fields.RejectUnknownKeys();
    return parameter;
}

AnimatorController::Slot ReadSlot(const Field& field) {
    // A slash tells a clip's path from a placeholder. "Idle" becomes a slot of that name with a
    // null clip, while a path loads the clip and takes the name from it.
    if (field.Text().find('/') == std::string::npos) {
        return {field.Text()};
    }
    const AnimationClip* clip = field.As<AnimationClip*>();
    return {std::string(clip->Name()), clip};
}

std::size_t ReadStateName(const Field& field, const AnimatorController::StateLayer& layer) {
    const std::optional<std::size_t> state = layer.FindState(AnimatorId(field.Text()));
    // The dereference below relies on `Fail` not returning.
    if (!state) {
        field.Fail(fmt::format("this layer has no state \"{}\"", field.Text()));
    }
    return *state;
}

}  // namespace

std::optional<std::size_t> AnimatorController::StateLayer::FindState(int id) const {
    return FindById(states, id);
}

std::optional<std::size_t> AnimatorController::FindParameter(int id) const {
    return FindById(_parameters, id);
}

void AnimatorController::Describe(Fields& fields) {
    if (const std::optional<Field> parameters = fields.Take("parameters")) {
        for (const Field& entry : parameters->Entries()) {
            _parameters.push_back(ReadParameter(entry));
        }
    }
    // Layers come last because `ParameterNamed` searches `_parameters`, which must be complete by
    // now.
    for (const Field& item : fields.TakeRequired("layers").Items()) {
        _layers.push_back(ReadLayer(item));
    }
}

AnimatorController::StateLayer AnimatorController::ReadLayer(const Field& field) const {
    StateLayer layer;
    Fields fields(field);
    fields.Optional("weight", layer.weight);
    for (const Field& entry : fields.TakeRequired("states").Entries()) {
        layer.states.push_back(ReadState(entry));
    }
    fields.Check(!layer.states.empty(), "a layer has at least one state");
    // `ReadTransition` resolves `from` and `to` against this half-built layer, so all its states
    // must be in place first.
    if (const std::optional<Field> transitions = fields.Take("transitions")) {
        for (const Field& item : transitions->Items()) {
            layer.transitions.push_back(ReadTransition(item, layer));
        }
    }
    fields.RejectUnknownKeys();
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const Field& field) const {
    State state{.id = AnimatorId(field.Key())};
    Fields fields(field);
    // `clip` wins over `clips`, and a state with neither has no slots. Only the list form needs a
    // blend parameter, since a single clip has nothing to blend with.
    if (const std::optional<Field> clip = fields.Take("clip")) {
        state.slots.push_back(ReadSlot(*clip));
    } else if (const std::optional<Field> clips = fields.Take("clips")) {
        std::ranges::transform(clips->Items(), std::back_inserter(state.slots), ReadSlot);
        const Field blend = fields.TakeRequired("blendParameter");
        state.blendParameter = ParameterNamed(blend.Text(), blend);
    }
    if (const std::optional<Field> speed = fields.Take("speedParameter")) {
        state.speedParameter = ParameterNamed(speed->Text(), *speed);
    }
    fields.Optional("speed", state.speed);
    fields.RejectUnknownKeys();
    return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const Field& field,
                                                                  const StateLayer& layer) const {
    Transition transition;
    Fields fields(field);
    if (const std::optional<Field> from = fields.Take("from")) {
        transition.from = ReadStateName(*from, layer);
    }
    transition.to = ReadStateName(fields.TakeRequired("to"), layer);
    if (const std::optional<Field> conditions = fields.Take("when")) {
        for (const Field& item : conditions->Items()) {
            transition.conditions.push_back(ReadCondition(item));
        }
    }
    fields.Optional("exitTime", transition.exitTime);
    fields.Optional("duration", transition.duration);
    fields.RejectUnknownKeys();
    // With neither of the two, nothing would say when the transition is due.
    fields.Check(transition.exitTime || !transition.conditions.empty(),
                 "a transition has a condition or an exit time");
    return transition;
}

// Accepts three forms: "Grounded" means not equal to 0, "not Grounded" means equal to 0, and
// "Speed > 0.5" compares with the given number.
AnimatorController::Condition AnimatorController::ReadCondition(const Field& field) const {
    static const std::map<std::string, Comparison> Signs{{"==", Comparison::Equal},
                                                         {"!=", Comparison::NotEqual},
                                                         {"<", Comparison::Less},
                                                         {">", Comparison::Greater}};
    std::istringstream text(field.Text());
    std::string first;
    std::string second;
    text >> first >> second;
    if (second.empty()) {
        // The defaults of `Condition` supply the rest: `NotEqual` and 0.
        return {ParameterNamed(first, field)};
    }
    if (first == "not") {
        return {ParameterNamed(second, field), Comparison::Equal};
    }

    float value = 0;
    // The order matters: the number is read only after a known sign. Reading a number that ends
    // the text sets `eof`, so "Speed > 5x" is refused, and so is a space after the 5.
    if (!Signs.contains(second) || !(text >> value) || !text.eof()) {
        field.Fail(R"(expected "Name", "not Name", or a name, one of == != < > and a number)");
    }
    return {ParameterNamed(first, field), Signs.at(second), value};
}

// `place` serves only to report the error where the name was written.
std::size_t AnimatorController::ParameterNamed(std::string_view name, const Field& place) const {
    const std::optional<std::size_t> parameter = FindParameter(AnimatorId(name));
    if (!parameter) {
        place.Fail(fmt::format("there is no parameter \"{}\"", name));
    }
    return *parameter;
}

}  // namespace nightlark
