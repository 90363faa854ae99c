// The image decoder behind every texture, as it reads a file of the assets folder.
#include "engine/core/AssetStore.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bw::AssetStore store(bw::fuzz::ScratchFolder());
    std::string error;
    auto texture = bw::Texture::LoadAsset(store, bw::fuzz::WriteInput(data, size, "image.png"), error);
    if (texture) texture->Pixels();  // decoded on first use
    return 0;
}
