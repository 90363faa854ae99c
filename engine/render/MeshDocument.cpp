/*
 * Turns parsed JSON into a Mesh. ReadMeshDocument has ReadGeometry build the main mesh, either
 * through the table of shape readers or from explicit lists, and then has ReadDetails build each
 * coarser mesh by running ReadGeometry again on an altered copy of the document. Errors travel
 * back as text beside a null mesh, except those in the details, which cost only the details.
 */
#include "engine/render/MeshDocument.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WholeNumber.h"
#include "engine/render/MeshShapes.h"

namespace bw {
namespace {

using Json = nlohmann::json;

// Reads the optional parameters of a shape; the first bad one is kept as the error.
class Parameters {
public:
    // Keeps a reference, so the document must outlive this object.
    explicit Parameters(const Json& document) : document_(document) {}

    // A missing key is no error, while a value of the wrong type is. Both give the fallback, so a
    // shape is still built after a failure and ReadGeometry must look at Error() before using it.
    float Number(const char* key, float fallback) {
        if (!document_.contains(key)) return fallback;
        const Json& j = document_[key];
        if (j.is_number()) return j.get<float>();
        Fail(key, "a number");
        return fallback;
    }
    int Count(const char* key, int fallback) {
        if (!document_.contains(key)) return fallback;
        const Json& j = document_[key];
        // Zero, negative and fractional values all end in Fail; segments 0 is an error here, not a
        // request for the default.
        if (const std::optional<int> count = WholeNumberOf(j); count && *count > 0) return *count;
        Fail(key, "a whole number above 0");
        return fallback;
    }
    Vec2 Pair(const char* key, Vec2 fallback) {
        Vec2 out = fallback;
        // Floats writes through a pointer to x, which relies on the vector's members lying next to
        // each other in memory.
        Floats(key, &out.x, 2, "[x, z]");
        return out;
    }
    Vec3 Triple(const char* key, Vec3 fallback) {
        Vec3 out = fallback;
        Floats(key, &out.x, 3, "[x, y, z]");
        return out;
    }
    const std::string& Error() const { return error_; }

private:
    void Floats(const char* key, float* out, int count, const char* what) {
        if (!document_.contains(key)) return;
        const Json& j = document_[key];
        bool ok = j.is_array() && int(j.size()) == count;
        // Every element is checked before the first is written, so a bad list leaves the whole
        // fallback in place instead of a mixture.
        for (int i = 0; ok && i < count; ++i) ok = j[std::size_t(i)].is_number();
        if (!ok) return Fail(key, what);
        for (int i = 0; i < count; ++i) out[i] = j[std::size_t(i)].get<float>();
    }
    void Fail(const char* key, const char* expected) {
        if (error_.empty()) error_ = std::string("'") + key + "': expected " + expected;
    }

    const Json& document_;
    std::string error_;
};

using ShapeReader = std::function<std::shared_ptr<Mesh>(Parameters&)>;

// Built on the first call and kept. The map is ordered by name, so the list of shapes in
// ReadGeometry's error comes out alphabetically.
const std::map<std::string, ShapeReader, std::less<>>& ShapeReaders() {
    static const std::map<std::string, ShapeReader, std::less<>> readers{
        {"box",
         [](Parameters& p) {
             return MeshShapes::Box(p.Triple("size", {1, 1, 1}));
         }},
        {"wedge",
         [](Parameters& p) {
             return MeshShapes::Wedge(p.Triple("size", {1, 1, 1}));
         }},
        {"cylinder",
         [](Parameters& p) {
             return MeshShapes::Cylinder(p.Number("radius", 0.5f), p.Number("height", 1),
                                         p.Count("segments", 24));
         }},
        {"sphere",
         [](Parameters& p) {
             return MeshShapes::Sphere(p.Number("radius", 0.5f), p.Count("segments", 24),
                                       p.Count("rings", 16));
         }},
        {"capsule",
         [](Parameters& p) {
             return MeshShapes::Capsule(p.Number("radius", 0.5f), p.Number("height", 2),
                                        p.Count("segments", 24), p.Count("rings", 8));
         }},
        {"plane",
         [](Parameters& p) {
             return MeshShapes::Plane(p.Pair("size", {10, 10}), p.Count("subdivisions", 1),
                                      p.Pair("uvTiles", {1, 1}));
         }},
        {"curvedTrack",
         [](Parameters& p) {
             // The defaults come from the struct itself, so a document that names no parameters
             // gives the same track as a default CurvedTrackShape in code.
             CurvedTrackShape s;
             s.radius = p.Number("radius", s.radius);
             s.angleDegrees = p.Number("angleDegrees", s.angleDegrees);
             s.width = p.Number("width", s.width);
             s.thickness = p.Number("thickness", s.thickness);
             s.segments = p.Count("segments", s.segments);
             return MeshShapes::CurvedTrack(s);
         }},
        {"loop",
         [](Parameters& p) {
             LoopShape s;
             s.radius = p.Number("radius", s.radius);
             s.width = p.Number("width", s.width);
             s.thickness = p.Number("thickness", s.thickness);
             s.sideOffset = p.Number("sideOffset", s.sideOffset);
             s.segments = p.Count("segments", s.segments);
             return MeshShapes::Loop(s);
         }},
    };
    return readers;
}

// Appends a flat list of numbers to `out`, having first checked that it exists, holds nothing but
// numbers and divides evenly into items. With perItem 3, six numbers pass as two items and seven
// are refused; an empty list passes.
bool ReadNumbers(const Json& document, const char* key, std::size_t perItem, std::vector<float>& out,
                 std::string& error) {
    // The key is tested first because [] on a const Json must not be given a missing one.
    const Json* list = document.contains(key) ? &document[key] : nullptr;
    bool ok = list && list->is_array() && list->size() % perItem == 0;
    for (std::size_t i = 0; ok && i < list->size(); ++i) ok = (*list)[i].is_number();
    if (!ok) {
        error = std::string("'") + key + "': expected a list of numbers, " + std::to_string(perItem) +
                " per vertex";
        return false;
    }
    for (const Json& n : *list) out.push_back(n.get<float>());
    return true;
}

std::shared_ptr<Mesh> ReadExplicit(const Json& document, std::string& error) {
    std::vector<float> positions, normals, uvs, indices;
    if (!ReadNumbers(document, "positions", 3, positions, error) ||
        !ReadNumbers(document, "normals", 3, normals, error) ||
        !ReadNumbers(document, "uvs", 2, uvs, error) || !ReadNumbers(document, "indices", 3, indices, error))
        return nullptr;
    const std::size_t count = positions.size() / 3;
    // The three lists are joined by position below, so unequal lengths would read past the end of
    // the shorter ones.
    if (normals.size() / 3 != count || uvs.size() / 2 != count) {
        error = "'positions', 'normals' and 'uvs' must describe the same number of vertices";
        return nullptr;
    }
    std::vector<MeshVertex> vertices(count);
    for (std::size_t i = 0; i < count; ++i)
        vertices[i] = {{positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]},
                       Vec3{normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]}.Normalized(),
                       {uvs[2 * i], uvs[2 * i + 1]}};
    std::vector<std::uint32_t> triangleIndices;
    for (float index : indices) {
        // The range tests come first, because converting a negative or too large float to an
        // unsigned integer is undefined. With 4 vertices, 3 is accepted, while 4, -1 and 1.5 are
        // refused.
        if (index < 0 || index >= float(count) || index != float(std::uint32_t(index))) {
            error = "'indices': " + std::to_string(index) + " is not a vertex number";
            return nullptr;
        }
        triangleIndices.push_back(std::uint32_t(index));
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(triangleIndices));
}

std::shared_ptr<Mesh> ReadGeometry(const Json& document, std::string& error) {
    if (!document.contains("shape")) return ReadExplicit(document, error);
    const Json& shape = document["shape"];
    // A "shape" that is not a string is treated like an unknown name, so both get the error that
    // lists the choices.
    auto reader = shape.is_string() ? ShapeReaders().find(shape.get<std::string>()) : ShapeReaders().end();
    if (reader == ShapeReaders().end()) {
        error = "'shape': expected one of";
        for (const auto& [name, unused] : ShapeReaders()) error += " " + name;
        return nullptr;
    }
    Parameters parameters(document);
    // The reader runs before the error is looked at, because parameters are only checked as the
    // reader asks for them. Keys that it never asks for go unnoticed.
    auto mesh = reader->second(parameters);
    if (!parameters.Error().empty()) {
        error = parameters.Error();
        return nullptr;
    }
    return mesh;
}

// Each entry of "detail" is the document itself with the entry's keys put over it, from its
// "fromMetres" on: {"fromMetres": 60, "segments": 6} is the same shape with fewer segments.
std::vector<MeshDetail> ReadDetails(const Json& document, std::string& error) {
    const Json& list = document["detail"];
    if (!list.is_array()) {
        error = "expected a list of {\"fromMetres\": ..., ...}";
        return {};
    }
    std::vector<MeshDetail> details;
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("fromMetres") || !entry["fromMetres"].is_number() ||
            !(entry["fromMetres"].get<float>() > 0)) {
            error = "each entry needs \"fromMetres\", a distance above 0";
            return {};
        }
        // Each entry starts again from the full document, so entries do not build on one another.
        // An entry may replace any key, even "shape". ReadGeometry never looks at "detail", so
        // details cannot nest.
        Json coarser = document;
        coarser.erase("detail");
        for (const auto& [key, value] : entry.items())
            if (key != "fromMetres") coarser[key] = value;
        auto mesh = ReadGeometry(coarser, error);
        // One bad entry discards the whole list, including the details already read.
        if (!mesh) return {};
        details.push_back({entry["fromMetres"].get<float>(), std::move(mesh)});
    }
    return details;
}

}  // namespace

std::shared_ptr<Mesh> ReadMeshDocument(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a mesh document must be an object";
        return nullptr;
    }
    auto mesh = ReadGeometry(document, error);
    if (mesh && document.contains("detail")) {
        // Kept apart from `error`, so a mesh returned without its details does not come with an
        // error set.
        std::string detailError;
        std::vector<MeshDetail> details = ReadDetails(document, detailError);
        if (detailError.empty())
            mesh->SetDetails(std::move(details));
        else  // the mesh itself is sound: it is drawn as it is at every distance
            Log::Warning("Mesh: 'detail' left out: " + detailError);
    }
    return mesh;
}

}  // namespace bw
