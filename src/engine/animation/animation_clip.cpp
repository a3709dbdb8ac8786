/*
 * Loads keyframed curves and clips, and works out a curve's value at a given time. Read turns a
 * field into keys and gives the inner ones a slope; AnimationClip::Describe then checks the clip,
 * sorts its events and, for a loop, joins the curves' ends. Curve::At relies on keys in rising
 * order of time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace nightlark {
namespace {

/// Flat at a peak, and elsewhere gentle enough not to overshoot either neighbour.
Vec3 SlopeBetween(Vec3 arriving, Vec3 leaving) {
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = arriving[axis] * leaving[axis];
        // The harmonic mean leans to the gentler rate: 1 and 3 give 2 * 3 / 4 = 1.5. Rates of
        // opposite sign, or a zero, give 0, which also keeps the divisor off zero.
        slope[axis] = product > 0 ? 2 * product / (arriving[axis] + leaving[axis]) : 0;
    }
    return slope;
}

Vec3 Rate(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// A loop that ends where it starts runs through that key without pausing.
void JoinEnds(Curve& curve) {
    std::vector<Curve::Key>& keys = curve.keys;
    if (keys.size() > 2 && keys.front().value == keys.back().value) {
        keys.front().slope = keys.back().slope =
            SlopeBetween(Rate(keys[keys.size() - 2], keys.back()), Rate(keys[0], keys[1]));
    }
}

}  // namespace

void AnimationEvent::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Optional("name", name);
    fields.Optional("text", text);
}

Vec3 Curve::At(float time) const {
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin() || to == keys.end()) {
        return to == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite curve: smoothstep between the values, plus the slopes, scaled by span
    // because they are per second. With both slopes 0, a quarter of the time covers 0.0625 * 2.5 =
    // 0.156 of the distance.
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) +
           (from.slope * rest - to->slope * t) * (t * rest * span);
}

void Read(const Field& field, Curve& curve) {
    std::vector<Curve::Key>& keys = curve.keys;
    if (!field.IsMap()) {
        keys = {{.value = field.As<Vec3>()}};
        return;
    }

    for (const Field& entry : field.Entries()) {
        const auto time = entry.KeyAs<float>();
        // Equal times are refused too, since Rate would divide by zero.
        if (!keys.empty() && time <= keys.back().time) {
            entry.Fail("keys are written in order of time");
        }
        keys.push_back({.time = time, .value = entry.As<Vec3>()});
    }
    // The end keys keep a slope of 0, so the motion eases in and out there unless JoinEnds changes
    // it.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slope = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
    }
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
}

void AnimationClip::Describe(Fields& fields) {
    fields.Required("length", _length);
    fields.Optional("loop", _isLooping);
    fields.Optional("tracks", _tracks);
    fields.Optional("events", _events);
    fields.Check(_length > 0, "length is above 0");
    for (const AnimationEvent& event : _events) {
        fields.Check(event.time >= 0 && event.time <= _length, "every event lies within the clip");
    }

    // Animator raises events in list order, so they must be sorted; events at the same time keep
    // their written order.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::time);
    if (_isLooping) {
        for (auto& [path, track] : _tracks) {
            JoinEnds(track.position);
            JoinEnds(track.rotation);
            JoinEnds(track.scale);
        }
    }
}

}  // namespace nightlark
