#pragma once
// The named parameters an animator is driven by: floats (with optional damping), integers, bools
// and triggers. A name takes its kind from its first setter; using it as another kind afterwards is
// a fault that is logged and ignored. Reading a name never set gives 0 / false.
#include <map>
#include <string>
#include <string_view>

namespace bw {

enum class AnimatorParameterKind { Float, Integer, Bool, Trigger };

class AnimatorParameters {
public:
    virtual ~AnimatorParameters() = default;

    void SetFloat(std::string_view name, float value);
    /// Moves the float toward `value` over `deltaSeconds`, as a first-order lag whose time constant is
    /// `dampSeconds` (63 % of the gap closes in that time): the same result at any frame rate.
    /// A damping of 0 or less sets the value at once. A new float starts from 0.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    float GetFloat(std::string_view name) const;

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// A trigger stays set until it is consumed or reset.
    void FireTrigger(std::string_view name);
    void ClearTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    /// true once per FireTrigger: reads the trigger and resets it.
    bool ConsumeTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const { return values_.contains(name); }

protected:
    /// Names the owner in log lines.
    virtual std::string OwnerName() const { return "animator"; }

private:
    struct Value {
        AnimatorParameterKind kind;
        float real = 0;  // a float's value
        int whole = 0;   // an integer's value; a bool or trigger as 0 / 1
    };
    /// The parameter to write, made with `kind` if new; nullptr (logged) if it is of another kind.
    Value* Writable(std::string_view name, AnimatorParameterKind kind);
    /// The parameter to read; nullptr if never set or (logged) of another kind.
    const Value* Readable(std::string_view name, AnimatorParameterKind kind) const;
    void ReportKindMismatch(std::string_view name, AnimatorParameterKind is,
                            AnimatorParameterKind asked) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace bw
