/*
 * Decides which bounds and colour a model renderer reports, and keeps it in the live scenery's
 * list from enable to disable.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/internal/model_cache.h"
#include "engine/render/internal/scenery.h"

namespace nightlark {

ModelRenderer::ModelRenderer() : _cache(std::make_unique<Cache>()) {}

ModelRenderer::ModelRenderer(nightlark::Mesh mesh) : ModelRenderer() {
    _generated = std::move(mesh);
}

// The destructor sits here because unique_ptr needs the complete Cache to delete it, and the class
// only declares it.
ModelRenderer::~ModelRenderer() = default;

void ModelRenderer::Describe(Fields& fields) {
    fields.Required("model", _model);
    fields.Optional("material", _material);
    fields.Optional("color", _color);
}

Bounds ModelRenderer::WorldBounds() const {
    return Mesh().Bounds().Transformed(Owner().LocalToWorld());
}

Color ModelRenderer::MainColor() const {
    // Generated geometry with neither a material nor a colour of its own falls through to a
    // default Color.
    return _material ? _material->color : _color.value_or(_model ? _model->MainColor() : Color());
}

void ModelRenderer::OnEnable() {
    Scenery::Live().models.push_back(this);
}

void ModelRenderer::OnDisable() {
    std::erase(Scenery::Live().models, this);
}

}  // namespace nightlark
