#pragma once
// How each field type is read from a document value. Every reader returns an error text (empty on
// success) that the loader prefixes with the file, object and field.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/WholeNumber.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"

namespace bw {

using Json = nlohmann::json;

template <class V, class = void>
struct FieldCodec;

std::string ReadFloats(const Json& j, float* out, int count, const char* what);

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static std::string Read(const Json& j, bool& out, DocumentReader&) {
        if (!j.is_boolean()) return "expected true or false";
        out = j.get<bool>();
        return {};
    }
};

template <>
struct FieldCodec<int> {
    static std::string TypeName() { return "int"; }
    static std::string Read(const Json& j, int& out, DocumentReader&) {
        if (!j.is_number_integer()) return "expected a whole number";
        const std::optional<int> value = WholeNumberOf(j);
        if (!value) return "expected a whole number from -2147483648 to 2147483647";
        out = *value;
        return {};
    }
};

template <>
struct FieldCodec<float> {
    static std::string TypeName() { return "float"; }
    static std::string Read(const Json& j, float& out, DocumentReader&) {
        if (!j.is_number()) return "expected a number";
        out = j.get<float>();
        return {};
    }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static std::string Read(const Json& j, std::string& out, DocumentReader&) {
        if (!j.is_string()) return "expected a text";
        out = j.get<std::string>();
        return {};
    }
};

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "Vec2"; }
    static std::string Read(const Json& j, Vec2& out, DocumentReader&) { return ReadFloats(j, &out.x, 2, "[x, y]"); }
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "Vec3"; }
    static std::string Read(const Json& j, Vec3& out, DocumentReader&) {
        return ReadFloats(j, &out.x, 3, "[x, y, z]");
    }
};

/// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
    static std::string TypeName() { return "rotation"; }
    static std::string Read(const Json& j, Quat& out, DocumentReader&) {
        Vec3 euler;
        std::string error = ReadFloats(j, &euler.x, 3, "Euler degrees [x, y, z]");
        if (error.empty()) out = Quat::FromEuler(euler);
        return error;
    }
};

/// Colours are [r, g, b] or [r, g, b, a] with channels 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static std::string TypeName() { return "Color"; }
    static std::string Read(const Json& j, Color& out, DocumentReader&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string TypeName() { return "enum"; }
    static std::string Read(const Json& j, E& out, DocumentReader&) {
        std::string known;
        for (const auto& [name, value] : EnumNames<E>::names) {
            // By name, or by the number the game stores it as.
            const bool named = j.is_string() && name == j.get<std::string>();
            const std::optional<int> number = WholeNumberOf(j);
            const bool numbered = number && *number == static_cast<long long>(value);
            if (named || numbered) {
                out = value;
                return {};
            }
        }
        for (const auto& entry : EnumNames<E>::names) known += (known.empty() ? "" : ", ") + std::string(entry.first);
        return "expected one of " + known + ", or its number";
    }
};

/// References name an object (or a behaviour) by its document id; null leaves the field empty.
template <class T>
struct FieldCodec<Handle<T>> {
    static std::string TypeName() { return "reference"; }
    static std::string Read(const Json& j, Handle<T>& out, DocumentReader& reader) {
        out = nullptr;
        if (j.is_null()) return {};
        if (!j.is_string()) return "expected an id or null";
        reader.ResolveLater(j.get<std::string>(), [&out](const DocumentReader::Target& target) -> std::string {
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = target.object;
            } else if constexpr (std::is_same_v<T, Transform>) {
                out = TransformOf(target.object);
            } else {
                T* found = target.behaviour ? dynamic_cast<T*>(target.behaviour)
                                            : static_cast<T*>(FirstBehaviourOn(target.object, [](Behaviour* b) {
                                                  return dynamic_cast<T*>(b) != nullptr;
                                              }));
                if (!found) return "the referenced object has no behaviour of the field's type";
                out = found;
            }
            return {};
        });
        return {};
    }
};

/// Assets are named by their path under the assets folder and loaded through the asset store.
template <class A>
struct FieldCodec<std::shared_ptr<A>> {
    static std::string TypeName() { return "asset"; }
    static std::string Read(const Json& j, std::shared_ptr<A>& out, DocumentReader& reader) {
        out = nullptr;
        if (j.is_null()) return {};
        if (!j.is_string()) return "expected an asset path or null";
        std::string error;
        out = reader.Assets().template Load<A>(j.get<std::string>(), &error);
        return error;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string TypeName() { return "list of " + FieldCodec<V>::TypeName(); }
    static std::string Read(const Json& j, std::vector<V>& out, DocumentReader& reader) {
        if (!j.is_array()) return "expected a list";
        out.clear();
        out.resize(j.size());  // sized once: pending references point into the elements
        for (size_t i = 0; i < j.size(); ++i) {
            std::string error = FieldCodec<V>::Read(j[i], out[i], reader);
            if (!error.empty()) return "item " + std::to_string(i) + ": " + error;
        }
        return {};
    }
};

}  // namespace bw
