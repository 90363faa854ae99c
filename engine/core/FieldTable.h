#pragma once
// The one registration of a behaviour type's fields and callable methods:
//
//   static void Describe(FieldTable<MaxSpeedLimit>& t) {
//       t.Field("maxSpeedLimit", &MaxSpeedLimit::maxSpeedLimit);
//       t.Method("ResetLimit", &MaxSpeedLimit::ResetLimit);
//   }
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"

namespace bw {

template <class T>
class FieldTable {
public:
    explicit FieldTable(TypeInfo& info) : info_(info) {}

    template <class M>
    void Field(const char* name, M T::*member) {
        info_.fields.push_back(FieldInfo{name, FieldCodec<M>::TypeName(),
                                         [member](Behaviour& b, const Json& value, DocumentReader& reader) {
                                             return FieldCodec<M>::Read(value, static_cast<T&>(b).*member,
                                                                        reader);
                                         }});
    }

    /// Makes `method` callable by name (timed calls, and tools that list what a type can do).
    void Method(const char* name, void (T::*method)()) {
        info_.methods[name] = [method](Behaviour& b) { (static_cast<T&>(b).*method)(); };
    }

private:
    TypeInfo& info_;
};

}  // namespace bw
