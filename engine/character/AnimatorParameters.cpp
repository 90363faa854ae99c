/*
 * Keeps named parameter values in one map, which the typed setters and getters reach through two
 * gates. Setters go through Writable, which makes an entry on first use and so fixes its kind;
 * getters go through Readable, which adds nothing. Both gates compare kinds and hand back null on
 * a mismatch, so a wrong call changes nothing and a wrong read falls back to 0 or false.
 */
#include "engine/character/AnimatorParameters.h"

#include <cmath>

#include "engine/core/Log.h"

namespace bw {
namespace {

// The words carry their article because ReportKindMismatch drops them straight into its sentence,
// as in "is a float, not a trigger".
const char* KindName(AnimatorParameterKind kind) {
    switch (kind) {
        case AnimatorParameterKind::Float:
            return "a float";
        case AnimatorParameterKind::Integer:
            return "an integer";
        case AnimatorParameterKind::Bool:
            return "a bool";
        case AnimatorParameterKind::Trigger:
            return "a trigger";
    }
    // Reached only by a value outside the enum, so the function still returns a string.
    return "?";
}

}  // namespace

void AnimatorParameters::ReportKindMismatch(std::string_view name, AnimatorParameterKind is,
                                            AnimatorParameterKind asked) const {
    Log::Error(OwnerName() + ": parameter '" + std::string(name) + "' is " + KindName(is) + ", not " +
               KindName(asked) + "; ignored");
}

AnimatorParameters::Value* AnimatorParameters::Writable(std::string_view name, AnimatorParameterKind kind) {
    auto it = values_.find(name);
    // The new entry starts at 0 in both number fields. Map entries do not move when others are
    // added, so the returned pointer stays good.
    if (it == values_.end()) return &values_.emplace(std::string(name), Value{kind}).first->second;
    if (it->second.kind != kind) {
        ReportKindMismatch(name, it->second.kind, kind);
        return nullptr;
    }
    return &it->second;
}

const AnimatorParameters::Value* AnimatorParameters::Readable(std::string_view name,
                                                              AnimatorParameterKind kind) const {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    if (it->second.kind != kind) {
        ReportKindMismatch(name, it->second.kind, kind);
        return nullptr;
    }
    return &it->second;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    SetFloat(name, value, 0, 0);
}

void AnimatorParameters::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    // Tested before Writable, so a refused value neither makes the parameter nor fixes its kind. A
    // stored NaN would also spoil each later damped step, which starts from the old value.
    if (!std::isfinite(value)) {
        Log::Error(OwnerName() + ": parameter '" + std::string(name) + "' cannot be set to " +
                   std::to_string(value));
        return;
    }
    Value* v = Writable(name, AnimatorParameterKind::Float);
    if (!v) return;
    if (!(dampSeconds > 0))
        v->real = value;
    else if (deltaSeconds > 0)
        v->real = value + (v->real - value) * std::exp(-deltaSeconds / dampSeconds);
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* v = Readable(name, AnimatorParameterKind::Float);
    return v ? v->real : 0.0f;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Value* v = Writable(name, AnimatorParameterKind::Integer)) v->whole = value;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* v = Readable(name, AnimatorParameterKind::Integer);
    return v ? v->whole : 0;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* v = Writable(name, AnimatorParameterKind::Bool)) v->whole = value ? 1 : 0;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* v = Readable(name, AnimatorParameterKind::Bool);
    return v && v->whole != 0;
}

void AnimatorParameters::FireTrigger(std::string_view name) {
    if (Value* v = Writable(name, AnimatorParameterKind::Trigger)) v->whole = 1;
}

void AnimatorParameters::ClearTrigger(std::string_view name) {
    if (Value* v = Writable(name, AnimatorParameterKind::Trigger)) v->whole = 0;
}

bool AnimatorParameters::IsTriggerSet(std::string_view name) const {
    const Value* v = Readable(name, AnimatorParameterKind::Trigger);
    return v && v->whole != 0;
}

bool AnimatorParameters::ConsumeTrigger(std::string_view name) {
    const bool wasSet = IsTriggerSet(name);
    // A name of another kind is logged once by IsTriggerSet and reads as false, so ClearTrigger is
    // not reached to log it again, nor to create a name never set.
    if (wasSet) ClearTrigger(name);
    return wasSet;
}

}  // namespace bw
