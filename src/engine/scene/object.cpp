/*
 * Keeps an object's place in the hierarchy, its world pose and the activity of its components in
 * step. Pose setters store local values and only mark the subtree stale; the world matrix and
 * rotation are worked out at the next reading, parents first. Activity is instead pushed down at
 * once by RefreshActivity, which also runs the hooks that follow from it.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace nightlark {
namespace {

/// Divides axis by axis. An axis that is scaled away has no answer, and keeps the dividend.
Vec3 Unscale(Vec3 vector, Vec3 scale) {
    // Zero axes are swapped for 1 before the division: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
    return vector / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

void GatherSubtree(Object& object, Inactive inactive, std::vector<Object*>& subtree) {
    subtree.push_back(&object);
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf() || inactive == Inactive::Include) {
            GatherSubtree(*child, inactive, subtree);
        }
    }
}

}  // namespace

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Object::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) {
        RefreshActivity({this});
    }
}

void Object::SetParent(Object* parent) {
    // A parent from the object's own subtree would close a loop, and the recursive walks would not
    // end. Such a call changes nothing and reports nothing.
    if (parent == _parent || _isDying ||
        (parent && (!parent->IsAlive() || parent->IsUnder(*this)))) {
        return;
    }
    // The world pose and scale must be read before Link, after which they would be worked out from
    // the new parent.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = Scale();
    Link(parent);
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(parent ? Unscale(scale, parent->Scale()) : scale);
    RefreshActivity({this});
}

Object* Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Object::_name);
    if (child == _children.end()) {
        return nullptr;
    }
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void Object::MoveToLastSibling() {
    if (_parent && _parent->_children.back() != this) {
        // Linking to the same parent again erases the object from the list and appends it at the
        // end.
        Link(_parent);
    }
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        MarkPoseStale();
    }
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) {
        MarkPoseStale();
    }
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        MarkPoseStale();
    }
}

Quat Object::Rotation() const {
    RefreshPose();
    return _rotation;
}

Vec3 Object::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // Normalizing keeps rounding errors from building up when a rotation is read, changed and
    // written back many times.
    SetLocalRotation(
        glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

const Mat4& Object::LocalToWorld() const {
    RefreshPose();
    return _localToWorld;
}

Vec3 Object::ToWorld(Vec3 localPoint) const {
    return LocalToWorld() * Vec4(localPoint, 1);
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse: move, rotation, scale. With position (1, 0, 0), no rotation and
    // scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return Unscale(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

std::uint32_t Object::PoseVersion() const {
    // The version rises only in a refresh, so one must come first. Several changes between two
    // readings raise it by one.
    RefreshPose();
    return _poseVersion;
}

std::vector<Object*> Object::Subtree(Inactive inactive) const {
    std::vector<Object*> subtree;
    GatherSubtree(const_cast<Object&>(*this), inactive, subtree);
    return subtree;
}

void Object::Fail(std::string_view problem) const {
    throw ContentError(
        fmt::format(R"({}"{}": {})", _source ? _source->Place() + ": " : "", Path(), problem));
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    if (_isDying) {
        added.Retire();
    } else if (!_isStaged) {
        // Components of a staged object get neither step here, because their fields have yet to be
        // filled.
        World::Current().Enroll(added);
        added.EnableIfDue();
    }
    return added;
}

void Object::FailForLackOf(const std::type_info& type) const {
    Fail("expected a component " + TypeName(type));
}

void Object::Link(Object* parent) {
    if (_parent) {
        std::erase(_parent->_children, this);
    }
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    }
    MarkPoseStale();
}

void Object::RefreshActivity(const std::vector<Object*>& roots) {
    // Every flag is right before the first hook runs, and each hook checks that it is still due.
    std::vector<Component*> affected;
    for (const Object* root : roots) {
        for (Object* object : root->Subtree(Inactive::Include)) {
            // Subtree lists parents before children, so the parent's flag read here is already the
            // new one.
            const bool active = object->_isActiveSelf && !object->_isStaged && object->IsAlive() &&
                                (!object->_parent || object->_parent->_isActive);
            if (std::exchange(object->_isActive, active) != active) {
                object->Gather(affected);
            }
        }
    }
    for (Component* component : affected) {
        if (!component->Owner()._isActive) {
            component->StopRoutines();
            component->DisableIfDue();
        }
        component->CreateIfDue();
    }
    // A second loop, so that the creation step has been through all affected components before the
    // first is enabled.
    for (Component* component : affected) {
        component->EnableIfDue();
    }
}

void Object::MarkPoseStale() {
    // Whatever is under a stale object is stale already.
    if (!std::exchange(_isPoseStale, true)) {
        for (Object* child : _children) {
            child->MarkPoseStale();
        }
    }
}

void Object::RefreshPose() const {
    if (!std::exchange(_isPoseStale, false)) {
        return;
    }
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns equals multiplying by a scale matrix on the right, so a point is
        // scaled first, then rotated, then moved.
        local[axis] *= _localScale[axis];
    }
    local[3] = Vec4(_localPosition, 1);
    // This call also refreshes the parent, so it must come before the next line reads the parent's
    // _rotation directly. It also ensures that no fresh object sits under a stale one, which
    // MarkPoseStale relies on when it stops early.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _rotation = _parent ? _parent->_rotation * _localRotation : _localRotation;
    ++_poseVersion;
}

}  // namespace nightlark
