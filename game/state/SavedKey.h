#pragma once
// A record's saved keys, declared once in a table beside the record: the key saved games hold
// (never renamed, or old saves would lose the value), the field it fills, the field's default and
// the setter's rule. The record's constructor, its loading and the saved-key test walk the table.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/store/KeyValueStore.h"
#include "game/state/SavedValues.h"

namespace bw::game {

template <class Record>
struct SavedKey {
    std::string_view name;
    const char* type =
        "";  // how the store holds it: "int", "float", "bool" (1 or 0), "enum" (its number), "text"
    StoreValue defaultValue;  // the field's value while the key is absent, as the store would hold it
    /// What the setter stores for a value it is given (most store the value as given).
    std::function<StoreValue(const StoreValue&)> rule;
    std::function<StoreValue(const Record&)> get;         // the field, as the store holds it
    std::function<void(Record&, const StoreValue&)> set;  // through the record's setter, which stores the key
    std::function<void(Record&, const SavedValues&)> load;  // from the store; the default when absent
    std::function<void(Record&)> reset;                     // back to the default
};

namespace saved_key {

template <class Field>
StoreValue ToStore(const Field& value) {
    if constexpr (std::is_same_v<Field, bool>)
        return StoreValue{value ? 1 : 0};
    else if constexpr (std::is_enum_v<Field>)
        return StoreValue{static_cast<int>(value)};
    else
        return StoreValue{value};
}

template <class Value>
Value FromStore(const StoreValue& stored) {
    if constexpr (std::is_same_v<Value, bool>)
        return std::get<int>(stored) > 0;
    else if constexpr (std::is_enum_v<Value>)
        return static_cast<Value>(std::get<int>(stored));
    else if constexpr (std::is_same_v<Value, std::string_view>)
        return std::get<std::string>(stored);
    else
        return std::get<Value>(stored);
}

template <class Field>
constexpr const char* TypeName() {
    if constexpr (std::is_same_v<Field, bool>)
        return "bool";
    else if constexpr (std::is_enum_v<Field>)
        return "enum";
    else if constexpr (std::is_same_v<Field, int>)
        return "int";
    else if constexpr (std::is_same_v<Field, float>)
        return "float";
    else
        return "text";
}

}  // namespace saved_key

/// A row of a record's table: the key, the field, its setter and its default. Enumerations also
/// name their last value: a stored number past it is no value and gives the default.
template <class Record, class Field, class Value>
SavedKey<Record> Saved(std::string_view name, Field Record::*field, void (Record::*setter)(Value),
                       Field defaultValue, Field lastValue = {}, int (*rule)(int) = nullptr) {
    using namespace saved_key;
    SavedKey<Record> key;
    key.name = name;
    key.type = TypeName<Field>();
    key.defaultValue = ToStore(defaultValue);
    key.rule = [rule](const StoreValue& v) { return rule ? StoreValue{rule(std::get<int>(v))} : v; };
    key.get = [field](const Record& r) { return ToStore(r.*field); };
    key.set = [setter](Record& r, const StoreValue& v) { (r.*setter)(FromStore<std::decay_t<Value>>(v)); };
    key.reset = [field, defaultValue](Record& r) { r.*field = defaultValue; };
    key.load = [=](Record& r, const SavedValues& saved) {  // lastValue is read by enumerations only
        if constexpr (std::is_same_v<Field, bool>)
            r.*field = saved.ReadBool(name, defaultValue);
        else if constexpr (std::is_enum_v<Field>)
            r.*field = saved.ReadEnum(name, defaultValue, lastValue);
        else if constexpr (std::is_same_v<Field, int>)
            r.*field = saved.ReadInt(name, defaultValue);
        else if constexpr (std::is_same_v<Field, float>)
            r.*field = saved.ReadFloat(name, defaultValue);
        else
            r.*field = saved.ReadString(name, defaultValue);
    };
    return key;
}

}  // namespace bw::game
