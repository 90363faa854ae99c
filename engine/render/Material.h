#pragma once
// How a surface looks: a colour, an optional texture (moved and repeated by offset and scale, so
// changing the offset each frame scrolls it), lit by the scene's light or not, opaque or blended.
// Renderers that share one material are drawn together.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vec2.h"
#include "engine/render/Texture.h"

namespace bw {

class AssetStore;

class Material : public Asset {
public:
    Color color;                       // multiplies the texture; alpha counts when transparent
    std::shared_ptr<Texture> texture;  // null: the colour alone
    Vec2 textureOffset{0, 0};          // added to the texture coordinates (after scaling)
    Vec2 textureScale{1, 1};           // repeats of the texture across the mesh's coordinates
    bool unlit = false;                // the colour as is: no light, no shadow (fog still applies)
    bool transparent = false;          // blended over what is behind, drawn after opaque surfaces

    /// A material document (JSON) with any of the fields above by name; the texture is a path
    /// under the assets folder.
    static std::shared_ptr<Material> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                               std::string& error);
};

}  // namespace bw
