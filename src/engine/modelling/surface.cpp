#include "engine/modelling/surface.h"

namespace nightlark {

const Surface& Surface::Named(const Field& name) {
    const std::string path = "Surfaces/" + name.Text();
    if (!Content::Current().Exists(path)) {
        name.Fail("there is no " + path);
    }
    return Content::Current().Load<Surface>(path);
}

void Surface::Describe(Fields& fields) {
    fields.Required("cell", pattern.cell);
    fields.Optional("seam", pattern.seam);
    fields.Optional("seamShade", pattern.seamShade);
    fields.Optional("stagger", pattern.stagger);
    fields.Optional("variation", pattern.variation);
    fields.Optional("checker", pattern.checker);
    fields.Optional("angle", pattern.angle);
    fields.Check(pattern.cell.x > 0 && pattern.cell.y > 0, "a cell needs a size above 0");
}

}  // namespace nightlark
