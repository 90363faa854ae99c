#pragma once
// Draws a mesh with a material at its object's placement.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace bw {

class MeshRenderer final : public Behaviour {
public:
    std::shared_ptr<Mesh> mesh;          // null draws nothing
    std::shared_ptr<Material> material;  // null draws in plain white
    bool castShadows = true;             // whether it darkens what lies behind it from the light

    static void Describe(FieldTable<MeshRenderer>& t) {
        t.Field("mesh", &MeshRenderer::mesh);
        t.Field("material", &MeshRenderer::material);
        t.Field("castShadows", &MeshRenderer::castShadows);
    }

    /// Object space → world space.
    Mat4 ModelMatrix() const;
    /// The box around the mesh in world space (a point at the object without a mesh).
    Bounds WorldBounds() const;
};

}  // namespace bw
