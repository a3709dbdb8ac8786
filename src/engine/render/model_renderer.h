// Draws a model at its object's pose.
#pragma once

#include <memory>
#include <optional>

#include "engine/modelling/model.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace nightlark {

/// On a static object it is lit by the scene's bake and casts shadows. Under an object on the layer
/// "Hands" it is drawn over the world.
class ModelRenderer final : public Component {
public:
    /// What the renderer keeps from one frame to the next.
    struct Cache;

    ModelRenderer();
    /// Draws generated geometry.
    explicit ModelRenderer(nightlark::Mesh mesh);
    ~ModelRenderer() override;

    void Describe(Fields& fields) override;

    /// Null for generated geometry.
    const nightlark::Model* Model() const { return _model; }
    const nightlark::Mesh& Mesh() const { return _model ? _model->Mesh() : _generated; }
    Bounds WorldBounds() const;

    const nightlark::Material* Material() const { return _material; }
    void SetMaterial(nightlark::Material* material) { _material = material; }
    /// The material's colour, else the renderer's own, else the model's.
    Color MainColor() const;

    Cache& Cached() const { return *_cache; }

private:
    void OnEnable() override;
    void OnDisable() override;

    nightlark::Model* _model = nullptr;
    nightlark::Mesh _generated;
    nightlark::Material* _material = nullptr;
    std::optional<Color> _color;
    std::unique_ptr<Cache> _cache;
};

}  // namespace nightlark
