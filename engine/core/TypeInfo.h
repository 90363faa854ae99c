#pragma once
// What the engine knows about a behaviour type: its name, its fields (for documents, tests and
// tools) and the methods that timed calls may name. Built once per type from its Describe().
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace bw {

class Behaviour;
class SceneObject;
class DocumentReader;

struct FieldInfo {
    std::string name;
    std::string typeName;  // "float", "list of Vec3", "reference to Transform", ...
    /// Fills the field from a document value; returns an error text, empty on success.
    std::function<std::string(Behaviour&, const nlohmann::json&, DocumentReader&)> read;
};

struct TypeInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::map<std::string, std::function<void(Behaviour&)>, std::less<>> methods;
    /// Adds a fresh instance of the type to an object (how documents create behaviours).
    std::function<Behaviour&(SceneObject&)> addTo;

    const FieldInfo* FindField(std::string_view fieldName) const;
};

/// "bw::game::MaxSpeedLimit" -> "MaxSpeedLimit": the unqualified name of a C++ type.
std::string UnqualifiedTypeName(const std::type_info& type);

}  // namespace bw
