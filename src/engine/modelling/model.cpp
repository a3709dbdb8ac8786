#include "engine/modelling/model.h"

#include "engine/modelling/shapes.h"
#include "engine/modelling/surface.h"

namespace nightlark {
namespace {

struct Repetition {
    int count = 1;
    Vec3 step;
    Vec3 turn;  // degrees around the origin for each copy

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Optional("step", step);
        fields.Optional("turn", turn);
    }
};

Mesh ReadParts(const Field& list, const Paint& paint);

/// A part is painted like its group, but for what it says itself.
Paint ReadPaint(Fields& fields, Paint paint) {
    if (const auto color = fields.Take("color")) {
        paint.color = color->As<Color>();
        paint.usesMainColor = false;
    }
    if (const auto field = fields.Take("shade")) {
        const auto shade = field->As<float>();
        const Color base = paint.color;
        paint.color = {base.r * shade, base.g * shade, base.b * shade, base.a};
    }
    if (const auto surface = fields.Take("surface")) {
        paint.surface = &Surface::Named(*surface);
    }
    fields.Optional("glow", paint.glows);
    fields.Optional("shine", paint.shine);
    return paint;
}

int ReadSides(Fields& fields, int sides) {
    fields.Optional("sides", sides);
    fields.Check(sides >= 3, "a round shape needs 3 sides or more");
    return sides;
}

template <class Point>
std::vector<Point> ReadPoints(const Field& field, std::size_t fewest) {
    auto points = field.As<std::vector<Point>>();
    if (points.size() < fewest) {
        field.Fail("expected " + std::to_string(fewest) + " points or more");
    }
    return points;
}

Mesh Placed(const Mesh& mesh, const Mat4& placement) {
    Mesh placed;
    placed.Append(mesh, placement);
    return placed;
}

Mesh ReadBox(const Field& size, Fields& fields, const Paint& paint) {
    float bevel = 0;
    Vec2 taper{1};
    fields.Optional("bevel", bevel);
    fields.Optional("taper", taper);
    return MakeBox(size.As<Vec3>(), paint, bevel, taper);
}

Mesh ReadCylinder(const Field& field, int sides, const Paint& paint) {
    const auto numbers = field.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3) {
        field.Fail("expected [radius, height] or [radius, height, top radius]");
    }
    const float top = numbers.size() == 3 ? numbers[2] : numbers[0];
    const Vec2 profile[] = {{numbers[0], numbers[1] * -0.5f}, {top, numbers[1] * 0.5f}};
    return MakeLathe(profile, sides, paint);
}

/// The other model's main colour becomes this part's colour if it names one.
Mesh ReadInclusion(const Field& path, Fields& fields, const Paint& paint) {
    const Model& model = *path.As<Model*>();
    Mesh mesh = model.Mesh();
    bool sharesColor = false;
    fields.Optional("sharesColor", sharesColor);
    if (!sharesColor) {
        mesh.FixMainColor(paint.usesMainColor ? model.MainColor() : paint.color);
    }
    return mesh;
}

Mesh ReadShape(const Field& part, Fields& fields, const Paint& paint) {
    if (const auto size = fields.Take("box")) {
        return ReadBox(*size, fields, paint);
    }
    if (const auto numbers = fields.Take("cylinder")) {
        return ReadCylinder(*numbers, ReadSides(fields, 10), paint);
    }
    if (const auto radii = fields.Take("sphere")) {
        return Placed(MakeSphere(ReadSides(fields, 8), paint),
                      Placement({}, {}, radii->As<Vec3>()));
    }
    if (const auto profile = fields.Take("lathe")) {
        return MakeLathe(ReadPoints<Vec2>(*profile, 2), ReadSides(fields, 10), paint);
    }
    if (const auto outline = fields.Take("extrude")) {
        const auto depth = fields.TakeRequired("depth").As<float>();
        return MakeExtrusion(ReadPoints<Vec2>(*outline, 3), depth, paint);
    }
    if (const auto path = fields.Take("tube")) {
        const auto radius = fields.TakeRequired("radius").As<float>();
        return MakeTube(ReadPoints<Vec3>(*path, 2), radius, ReadSides(fields, 6), paint);
    }
    if (const auto path = fields.Take("model")) {
        return ReadInclusion(*path, fields, paint);
    }
    if (const auto list = fields.Take("parts")) {
        return ReadParts(*list, paint);
    }
    part.Fail("expected one of box, cylinder, sphere, lathe, extrude, tube, model and parts");
}

/// The turn that lays a shape's Y axis along the axis named.
Quat ReadAxis(const Field& field) {
    if (field.Text() != "x" && field.Text() != "z") {
        field.Fail("expected x or z");
    }
    return field.Text() == "x" ? FromEuler({0, 0, -90}) : FromEuler({90, 0, 0});
}

Mesh Place(const Mesh& shape, Fields& fields) {
    Vec3 position;
    Quat turn;
    Vec3 scale{1};
    fields.Optional("at", position);
    fields.Optional("turn", turn);
    fields.Optional("scale", scale);
    Mat4 shaping = Placement({}, turn, scale);
    if (const auto axis = fields.Take("axis")) {
        shaping *= glm::mat4_cast(ReadAxis(*axis));
    }
    if (const auto base = fields.Take("on")) {
        position = base->As<Vec3>() - WorldUp * Placed(shape, shaping).Bounds().min.y;
    }
    return Placed(shape, Placement(position) * shaping);
}

Mesh Repeated(const Mesh& mesh, const Repetition& repetition) {
    Mesh copies;
    for (int i = 0; i < repetition.count; ++i) {
        const auto times = static_cast<float>(i);
        copies.Append(mesh, Placement(repetition.step * times, FromEuler(repetition.turn * times)));
    }
    return copies;
}

void Mirror(Mesh& mesh, const Field& axes) {
    for (const char axis : axes.Text()) {
        if (axis < 'x' || axis > 'z') {
            axes.Fail("expected axes such as x or xz");
        }
        Vec3 flip{1};
        flip[axis - 'x'] = -1;
        mesh.Append(Mesh(mesh), Placement({}, {}, flip));
    }
}

Mesh ReadPart(const Field& part, const Paint& groupPaint) {
    Fields fields(part);
    const Paint paint = ReadPaint(fields, groupPaint);
    Mesh mesh = Place(ReadShape(part, fields, paint), fields);
    if (const auto repetition = fields.Take("repeat")) {
        mesh = Repeated(mesh, repetition->As<Repetition>());
    }
    if (const auto axes = fields.Take("mirror")) {
        Mirror(mesh, *axes);
    }
    fields.RejectUnknownKeys();
    return mesh;
}

Mesh ReadParts(const Field& list, const Paint& paint) {
    Mesh mesh;
    for (const Field& part : list.Items()) {
        mesh.Append(ReadPart(part, paint));
    }
    return mesh;
}

}  // namespace

void Model::Describe(Fields& fields) {
    Paint paint{.usesMainColor = true};
    fields.Optional("color", _color);
    fields.Optional("shine", paint.shine);
    fields.Optional("portraitTurn", _portraitTurn);
    paint.color.a = _color.a;
    _mesh = ReadParts(fields.TakeRequired("parts"), paint);
    fields.Check(!_mesh.Faces().empty(), "a model needs at least one face");
}

}  // namespace nightlark
