#include "engine/render/Mesh.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/MeshDocument.h"

namespace bw {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    SetGeometry(std::move(vertices), std::move(indices));
}

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    ++revision_;
    const bool badCount = indices.size() % 3 != 0;
    bool outOfRange = false;
    for (std::uint32_t i : indices) outOfRange = outOfRange || i >= vertices.size();
    if (badCount || outOfRange) {
        Log::Error(
            "Mesh" + (Path().empty() ? std::string() : " '" + Path() + "'") + ": " +
            (badCount ? "index count is not a multiple of three" : "an index points past the vertices") +
            "; the mesh is left empty");
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    bounds_ = {};
    if (vertices_.empty()) return;
    bounds_ = {vertices_[0].position, vertices_[0].position};
    for (const MeshVertex& v : vertices_) bounds_.Encapsulate(v.position);
}

void Mesh::SetDetails(std::vector<MeshDetail> details) {
    std::stable_sort(details.begin(), details.end(),
                     [](const MeshDetail& a, const MeshDetail& b) { return a.fromMetres < b.fromMetres; });
    details_ = std::move(details);
}

std::shared_ptr<Mesh> Mesh::LoadAsset(AssetStore&, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> text;
    if (!AssetStore::ReadBytes(file, text, error)) return nullptr;
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        error = "not valid JSON";
        return nullptr;
    }
    return ReadMeshDocument(document, error);
}

}  // namespace bw
