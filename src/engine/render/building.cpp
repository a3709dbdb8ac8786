/*
 * Turns the floor plan into child objects when OnBuilt runs: one with a renderer for each piece,
 * and one with a box collider for each block.
 */
#include "engine/render/building.h"

#include "engine/modelling/construction.h"
#include "engine/physics/colliders.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"

namespace nightlark {

void Building::OnBuilt() {
    Construction construction = Construct(_plan);
    for (Construction::Piece& piece : construction.pieces) {
        // The mesh is moved out, which is why the loop takes its pieces without const.
        CreateObject(piece.name, &Owner()).Add<ModelRenderer>(std::move(piece.mesh));
    }
    for (const Construction::Block& block : construction.blocks) {
        Object& solid = CreateObject("Block", &Owner());
        solid.SetLocalPosition(block.center);
        solid.SetLocalRotation(block.rotation);
        solid.Add<BoxCollider>(Vec3(), block.size);
    }
}

}  // namespace nightlark
