// Puts the glove material on a hand.
#pragma once

#include "engine/render/material.h"
#include "engine/render/model_renderer.h"

namespace nightlark {

class GloveMaterialApplier final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("gloveRenderer", _gloveRenderer);
        fields.Optional("premiumMaterial", _premiumMaterial);
    }

private:
    void OnCreate() override { Apply(); }
    void OnEnable() override { Apply(); }

    // Runs at creation and again at every enabling, so a material put on the renderer in between
    // is replaced at the next enabling. With either field unset, the renderer keeps the material
    // it has.
    void Apply() const {
        if (_gloveRenderer && _premiumMaterial) {
            _gloveRenderer->SetMaterial(_premiumMaterial);
        }
    }

    Ref<ModelRenderer> _gloveRenderer;
    Material* _premiumMaterial = nullptr;
};

}  // namespace nightlark
