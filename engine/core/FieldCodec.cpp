/*
 * Turns document values into the field types behaviours declare, checking the JSON kind before
 * anything is converted. Each reader hands back an error text, empty on success, and the readers
 * here write their output only once the check has passed, except that text-or-null clears it
 * first. The shared helpers do the JSON work for the templates in the header, which therefore need
 * only the forward declaration.
 */
#include "engine/core/FieldCodec.h"

#include <nlohmann/json.hpp>

#include "engine/core/WholeNumber.h"

namespace bw {

std::string ReadTextOrNull(const Json& j, std::optional<std::string>& out, const char* what) {
    out.reset();
    if (j.is_null()) return {};
    if (!j.is_string()) return std::string("expected ") + what + " or null";
    out = j.get<std::string>();
    return {};
}

// Both parts stay empty for a value of another kind; the enum reader then matches nothing and
// lists the known names.
EnumSpelling ReadEnumSpelling(const Json& j) {
    EnumSpelling spelling;
    if (j.is_string()) spelling.name = j.get<std::string>();
    if (const std::optional<int> number = WholeNumberOf(j)) spelling.number = *number;
    return spelling;
}

// Items read before a failing one stay written. Prefixes nest, so a bad inner value reads "item 2:
// item 0: expected a number".
std::string ReadList(const Json& j, const std::function<void(size_t)>& resize,
                     const std::function<std::string(size_t, const Json&)>& readItem) {
    if (!j.is_array()) return "expected a list";
    resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        std::string error = readItem(i, j[i]);
        if (!error.empty()) return "item " + std::to_string(i) + ": " + error;
    }
    return {};
}

std::string FieldCodec<bool>::Read(const Json& j, bool& out, DocumentReader&) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return {};
}

std::string FieldCodec<int>::Read(const Json& j, int& out, DocumentReader&) {
    // A value written 3.0 is a float to the JSON library and is refused here.
    if (!j.is_number_integer()) return "expected a whole number";
    const std::optional<int> value = WholeNumberOf(j);
    if (!value) return "expected a whole number from -2147483648 to 2147483647";
    out = *value;
    return {};
}

std::string FieldCodec<float>::Read(const Json& j, float& out, DocumentReader&) {
    if (!j.is_number()) return "expected a number";
    out = j.get<float>();
    return {};
}

std::string FieldCodec<std::string>::Read(const Json& j, std::string& out, DocumentReader&) {
    if (!j.is_string()) return "expected a text";
    out = j.get<std::string>();
    return {};
}

std::string FieldCodec<Vec2>::Read(const Json& j, Vec2& out, DocumentReader&) {
    return ReadFloats(j, &out.x, 2, "[x, y]");
}

std::string FieldCodec<Vec3>::Read(const Json& j, Vec3& out, DocumentReader&) {
    return ReadFloats(j, &out.x, 3, "[x, y, z]");
}

// Euler angles go into a local first, so a failed read leaves the rotation as it was.
std::string FieldCodec<Quat>::Read(const Json& j, Quat& out, DocumentReader&) {
    Vec3 euler;
    std::string error = ReadFloats(j, &euler.x, 3, "Euler degrees [x, y, z]");
    if (error.empty()) out = Quat::FromEuler(euler);
    return error;
}

}  // namespace bw
