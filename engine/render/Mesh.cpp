/*
 * Keeps a mesh's geometry and fills it on demand. LoadAsset stores the file's bytes after a glance
 * at the first character; the first accessor call then goes through Read to ReadDocument, which
 * parses them and passes the result to SetGeometry. The constructor takes the same road, so
 * indices are checked, bounds computed and the revision raised in one place.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/render/MeshDocument.h"

namespace bw {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    SetGeometry(std::move(vertices), std::move(indices));
}

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices) {
    // Swapping with a temporary also gives the memory back, which clear() would not.
    std::vector<unsigned char>().swap(document_);  // what is set now stands over the file's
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
    Read();  // the file's geometry first, so that reading it later cannot drop these
    // Stable, so details with equal distances keep their given order and MeshAtDistance settles on
    // the last usable one.
    std::stable_sort(details.begin(), details.end(),
                     [](const MeshDetail& a, const MeshDetail& b) { return a.fromMetres < b.fromMetres; });
    details_ = std::move(details);
}

void Mesh::ReadDocument() {
    const std::vector<unsigned char> text = std::exchange(document_, {});  // read once, whatever it holds
    // With exceptions turned off, bad text comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    std::string error = document.is_discarded() ? "not valid JSON" : "";
    std::shared_ptr<Mesh> read = error.empty() ? ReadMeshDocument(document, error) : nullptr;
    if (!read) {
        Log::Error("mesh '" + Path() + "': " + error + "; drawn as nothing");
        return;
    }
    // SetGeometry leaves details_ alone, so they are moved over separately.
    SetGeometry(std::move(read->vertices_), std::move(read->indices_));
    details_ = std::move(read->details_);
}

std::shared_ptr<Mesh> Mesh::LoadAsset(AssetStore&, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> text;
    if (!AssetStore::ReadBytes(file, text, error)) return nullptr;
    // Text that starts with '{' but breaks later passes here and is logged by ReadDocument.
    const auto first =
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    if (first == text.end() || *first != '{') {
        error = "a mesh document must be an object";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->document_ = std::move(text);
    return mesh;
}

}  // namespace bw
