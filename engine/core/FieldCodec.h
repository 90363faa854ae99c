#pragma once
// How each field type is read from a document value. Every reader returns an error text (empty on
// success) that the loader prefixes with the file, object and field. Everything that looks inside
// a value is in FieldCodec.cpp, so the behaviours' headers need no JSON library.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DocumentReader.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Handle.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"

namespace bw {

template <class V, class = void>
struct FieldCodec;

std::string ReadFloats(const Json& j, float* out, int count, const char* what);
/// A text or null (`out` left empty); anything else is an error: "expected <what> or null".
std::string ReadTextOrNull(const Json& j, std::optional<std::string>& out, const char* what);
/// What an enum field is written as: its name or its number (neither when it is something else).
struct EnumSpelling {
    std::optional<std::string> name;
    std::optional<long long> number;
};
EnumSpelling ReadEnumSpelling(const Json& j);
/// A list: `resize` gets its length once, then `readItem` each item in order; the first error
/// stops it, prefixed with the item's index.
std::string ReadList(const Json& j, const std::function<void(size_t)>& resize,
                     const std::function<std::string(size_t, const Json&)>& readItem);

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static std::string Read(const Json& j, bool& out, DocumentReader&);
};

template <>
struct FieldCodec<int> {
    static std::string TypeName() { return "int"; }
    static std::string Read(const Json& j, int& out, DocumentReader&);
};

template <>
struct FieldCodec<float> {
    static std::string TypeName() { return "float"; }
    static std::string Read(const Json& j, float& out, DocumentReader&);
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static std::string Read(const Json& j, std::string& out, DocumentReader&);
};

template <>
struct FieldCodec<Vec2> {
    static std::string TypeName() { return "Vec2"; }
    static std::string Read(const Json& j, Vec2& out, DocumentReader&);
};

template <>
struct FieldCodec<Vec3> {
    static std::string TypeName() { return "Vec3"; }
    static std::string Read(const Json& j, Vec3& out, DocumentReader&);
};

/// Rotations are written as Euler degrees [x, y, z].
template <>
struct FieldCodec<Quat> {
    static std::string TypeName() { return "rotation"; }
    static std::string Read(const Json& j, Quat& out, DocumentReader&);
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
        const EnumSpelling spelling = ReadEnumSpelling(j);
        std::string known;
        for (const auto& [name, value] : EnumNames<E>::names) {
            // By name, or by the number the game stores it as.
            const bool named = spelling.name && name == *spelling.name;
            const bool numbered = spelling.number && *spelling.number == static_cast<long long>(value);
            if (named || numbered) {
                out = value;
                return {};
            }
        }
        for (const auto& entry : EnumNames<E>::names)
            known += (known.empty() ? "" : ", ") + std::string(entry.first);
        return "expected one of " + known + ", or its number";
    }
};

/// References name an object (or a behaviour) by its document id; null leaves the field empty.
template <class T>
struct FieldCodec<Handle<T>> {
    static std::string TypeName() { return "reference"; }
    static std::string Read(const Json& j, Handle<T>& out, DocumentReader& reader) {
        out = nullptr;
        std::optional<std::string> id;
        if (std::string error = ReadTextOrNull(j, id, "an id"); !error.empty() || !id) return error;
        reader.ResolveLater(*id, [&out](const DocumentReader::Target& target) -> std::string {
            if constexpr (std::is_same_v<T, SceneObject>) {
                out = target.object;
            } else if constexpr (std::is_same_v<T, Transform>) {
                out = TransformOf(target.object);
            } else {
                T* found = target.behaviour
                               ? dynamic_cast<T*>(target.behaviour)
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
        std::optional<std::string> path;
        if (std::string error = ReadTextOrNull(j, path, "an asset path"); !error.empty() || !path)
            return error;
        std::string error;
        out = reader.Assets().template Load<A>(*path, &error);
        return error;
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string TypeName() { return "list of " + FieldCodec<V>::TypeName(); }
    static std::string Read(const Json& j, std::vector<V>& out, DocumentReader& reader) {
        return ReadList(
            j,
            [&out](size_t count) {
                out.clear();
                out.resize(count);  // sized once: pending references point into the elements
            },
            [&out, &reader](size_t i, const Json& item) {
                return FieldCodec<V>::Read(item, out[i], reader);
            });
    }
};

}  // namespace bw
