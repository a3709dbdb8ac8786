#include "engine/physics/capsule_mover.h"

#include <algorithm>

#include "engine/physics/internal/physics_world.h"

namespace nightlark {
namespace {

// A long move is cut into strides, so that a slow frame climbs the same stairs as a fast one.
constexpr float LongestStride = 0.15f;  // metres
constexpr int MostStrides = 32;
constexpr int MostSlides = 4;

/// What is left of a motion once it no longer goes into the surface.
Vec3 AlongSurface(Vec3 motion, Vec3 normal) {
    return motion - normal * std::min(glm::dot(motion, normal), 0.0f);
}

}  // namespace

/// One move in progress, among the solids that it can reach.
class CapsuleMover::Stride {
public:
    Vec3 feet;
    std::optional<float> groundHeight;  // of the point that it stands on

    Stride(const CapsuleMover& mover, Vec3 motion) : feet(mover.Owner().Position()), _mover(mover) {
        PhysicsWorld& world = PhysicsWorld::Current();
        world.FollowObjects();
        Capsule reach = Body();
        reach.radius += mover._stepOffset + glm::length(motion) + mover._skinWidth;
        _solids = world.SolidPiecesNear(reach.SweptBounds(),
                                        world.Settings().MetBy(mover.Owner().Layer()));
        std::erase_if(_solids, [&](const Piece& piece) {
            return piece.proxy->collider.Owner().IsUnder(mover.Owner());
        });
        // Static solids come last, so that they have the last word when pushing out.
        const auto firstStatic = std::stable_partition(
            _solids.begin(), _solids.end(),
            [](const Piece& piece) { return !piece.proxy->collider.Owner().IsStatic(); });
        _staticSolids = {firstStatic, _solids.end()};
        if (mover._isGrounded) {
            groundHeight = feet.y + mover._groundLift;
        }
    }

    void PushOut() {
        for (int round = 0; round < MostSlides; ++round) {
            bool wasPushed = false;
            for (const Piece& solid : _solids) {
                wasPushed = PushOutOf(solid) || wasPushed;
            }
            if (!wasPushed) {
                return;
            }
        }
    }

    void Take(Vec3 motion) {
        const bool keepsToGround = groundHeight && motion.y <= 0;
        if (!keepsToGround || !TryWalk(Flattened(motion))) {
            Slide(Flattened(motion), _solids);
            if (!keepsToGround || !TryLand(_mover._stepOffset)) {
                Fly(motion.y);
            }
        }
    }

private:
    Capsule Body() const {
        const float radius = _mover._radius;
        return {feet + WorldUp * radius, feet + WorldUp * (_mover._height - radius), radius};
    }

    bool IsWalkable(Vec3 normal) const {
        return normal.y >= std::cos(glm::radians(_mover._slopeLimit));
    }

    /// On the edge of a step the contact leans steeply; the face behind the edge decides.
    bool IsGround(const Contact& contact) const {
        if (IsWalkable(contact.normal)) {
            return true;
        }
        if (contact.normal.y < 0.05f) {
            return false;
        }
        const Vec3 behindEdge = contact.point - Normalized(Flattened(contact.normal)) * 0.01f;
        const auto face = CastRayAt(*contact.proxy, {behindEdge + WorldUp * 0.05f, -WorldUp}, 0.1f);
        return face && IsWalkable(face->normal);
    }

    bool PushOutOf(const Piece& solid) {
        const Contact contact = NearestContact(Body(), solid);
        if (contact.gap > -GrazeDepth * 0.5f) {
            return false;
        }
        // Straight up out of the ground, or it would creep down a slope.
        const Vec3 push = IsWalkable(contact.normal) ? WorldUp * (-contact.gap / contact.normal.y)
                                                     : contact.normal * -contact.gap;
        if (solid.proxy->collider.Owner().IsStatic()) {
            feet += push;
        } else {
            Slide(push, _staticSolids);
        }
        return true;
    }

    std::optional<Contact> Advance(Vec3& motion, std::span<const Piece> solids) {
        const std::optional<SweepHit> hit = Sweep(Body(), motion, solids);
        const Vec3 done = motion * (hit ? hit->fraction : 1);
        feet += done;
        motion -= done;
        return hit ? std::optional(hit->contact) : std::nullopt;
    }

    /// Anything too steep to walk on acts as an upright wall.
    void Slide(Vec3 motion, std::span<const Piece> solids) {
        const Vec3 wanted = motion;
        for (int i = 0; i < MostSlides && glm::dot(motion, wanted) > 0; ++i) {
            const std::optional<Contact> contact = Advance(motion, solids);
            if (!contact) {
                return;
            }
            const Vec3 normal = contact->normal;
            motion =
                AlongSurface(motion, IsWalkable(normal) ? normal : Normalized(Flattened(normal)));
        }
    }

    /// Up by a step, forward, and down again. Undone unless that ends on ground within a step.
    bool TryWalk(Vec3 motion) {
        if (motion == Vec3()) {
            return false;
        }
        const Vec3 start = feet;
        const float highest = *groundHeight + _mover._stepOffset + GrazeDepth;
        Vec3 lift = WorldUp * _mover._stepOffset;
        Advance(lift, _solids);
        Slide(motion, _solids);
        if (TryLand(feet.y - start.y + _mover._stepOffset, highest)) {
            return true;
        }
        feet = start;
        return false;
    }

    bool TryLand(float drop, float highest = std::numeric_limits<float>::max()) {
        const std::optional<SweepHit> hit = Sweep(Body(), -WorldUp * drop, _solids);
        if (!hit || hit->contact.point.y > highest || !IsGround(hit->contact)) {
            return false;
        }
        feet.y -= drop * hit->fraction;
        groundHeight = hit->contact.point.y;
        return true;
    }

    void Fly(float rise) {
        groundHeight.reset();
        Vec3 motion = WorldUp * rise;
        for (int i = 0; i < MostSlides; ++i) {
            const std::optional<Contact> contact = Advance(motion, _solids);
            if (!contact || IsGround(*contact)) {
                break;
            }
            motion = AlongSurface(motion, contact->normal);
        }
        if (rise <= 0) {
            TryLand(_mover._skinWidth);
        }
    }

    const CapsuleMover& _mover;
    std::vector<Piece> _solids;
    std::span<const Piece> _staticSolids;
};

void CapsuleMover::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
    fields.Optional("height", _height);
    fields.Optional("stepOffset", _stepOffset);
    fields.Optional("slopeLimit", _slopeLimit);
    fields.Optional("skinWidth", _skinWidth);
    fields.Check(_radius > 0 && _height >= 2 * _radius, "height is at least twice the radius");
}

ColliderShape CapsuleMover::Shape() const {
    return CapsuleShape{WorldUp * (_height * 0.5f), _radius, _height};
}

void CapsuleMover::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    Stride stride(*this, motion);
    stride.PushOut();
    NoteWalk(Owner().Position(), stride.feet);
    const float needed = std::ceil(glm::length(Flattened(motion)) / LongestStride);
    const float strides = glm::clamp(needed, 1.0f, static_cast<float>(MostStrides));
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        const Vec3 from = stride.feet;
        stride.Take(motion / strides);
        NoteWalk(from, stride.feet);
    }

    _isGrounded = stride.groundHeight.has_value();
    _groundLift = stride.groundHeight.value_or(stride.feet.y) - stride.feet.y;
    // Standing still leaves the pose alone, so nothing that follows it has work to do.
    if (stride.feet != Owner().Position()) {
        Owner().SetPosition(stride.feet);
    }
    // Now, as what it met on the way may hold it short of where it went, and whatever looks for
    // it later in this frame must find it where it really is.
    FinishWalk();
}

void CapsuleMover::OnEnable() {
    _isGrounded = false;
    Collider::OnEnable();
}

}  // namespace nightlark
