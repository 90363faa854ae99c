/*
 * Checks a car's tuning field by field and puts a default in place of each value it rejects,
 * logging a warning with the owner's name. Validate compares against a freshly built
 * VehicleTuning, and Checker holds the range tests for single floats. Fields that depend on each
 * other are tested in Validate itself, after the fields they lean on, and nothing here stops at
 * the first problem.
 */
#include "engine/vehicle/VehicleTuning.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/vehicle/TorqueCurve.h"

namespace bw {
namespace {

std::string Text(float value) {
    // to_string writes six decimals, so stripping zeros ends at the point at the latest: 100 goes
    // from "100.000000" to "100." and then "100", while 0.350000 becomes "0.35".
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Text(Vec3 v) {
    return "[" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + "]";
}

// Range tests for one float field, chosen by member pointer so that the same pointer reads the
// value under test and its default. Each passes a good value untouched.
class Checker {
public:
    Checker(const std::string& owner, const VehicleTuning& defaults) : owner_(owner), defaults_(defaults) {}

    void Above(float VehicleTuning::*field, VehicleTuning& t, const char* name, float minimum) {
        float& value = t.*field;
        // The limit itself fails here but passes in AtLeast, so a field that must not be zero uses
        // this one with 0.
        if (std::isfinite(value) && value > minimum) return;
        // Logged before the assignment, because value is a reference to the field and would
        // otherwise show the default.
        Reject(name, Text(value), "must be above " + Text(minimum), Text(defaults_.*field));
        value = defaults_.*field;
    }
    void AtLeast(float VehicleTuning::*field, VehicleTuning& t, const char* name, float minimum) {
        float& value = t.*field;
        if (std::isfinite(value) && value >= minimum) return;
        Reject(name, Text(value), "must be " + Text(minimum) + " or more", Text(defaults_.*field));
        value = defaults_.*field;
    }
    void Within(float VehicleTuning::*field, VehicleTuning& t, const char* name, float low, float high) {
        float& value = t.*field;
        if (std::isfinite(value) && value >= low && value <= high) return;
        Reject(name, Text(value), "must be " + Text(low) + ".." + Text(high), Text(defaults_.*field));
        value = defaults_.*field;
    }
    // Only writes the warning; the caller has to replace the value itself.
    void Reject(const char* name, const std::string& value, const std::string& rule,
                const std::string& used) {
        Log::Warning(owner_ + ": " + name + " is " + value + " but " + rule + "; using " + used);
    }

private:
    // Both members are references, so a Checker must not outlive the owner name and defaults it
    // was given.
    const std::string& owner_;
    const VehicleTuning& defaults_;
};

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void VehicleTuning::Validate(const std::string& owner) {
    const VehicleTuning defaults;
    Checker check(owner, defaults);
    VehicleTuning& t = *this;

    check.Above(&VehicleTuning::maxSpeedKmh, t, "maxSpeedKmh", 0);
    check.Above(&VehicleTuning::maxReverseSpeedKmh, t, "maxReverseSpeedKmh", 0);
    check.AtLeast(&VehicleTuning::downForce, t, "downForce", 0);
    check.AtLeast(&VehicleTuning::dragCoefficient, t, "dragCoefficient", 0);
    check.AtLeast(&VehicleTuning::rollingResistance, t, "rollingResistance", 0);

    // Finiteness comes before the comparison of the two z values below, since a NaN z makes that
    // comparison false and would pass it.
    for (auto [field, name] : {std::pair{&VehicleTuning::frontWheelPosition, "frontWheelPosition"},
                               std::pair{&VehicleTuning::rearWheelPosition, "rearWheelPosition"}}) {
        if (IsFinite(t.*field)) continue;
        check.Reject(name, Text(t.*field), "must be finite", Text(defaults.*field));
        t.*field = defaults.*field;
    }
    // Equal z is refused as well. Both positions are reset together, because one default beside
    // one custom position could still be in the wrong order.
    if (frontWheelPosition.z <= rearWheelPosition.z) {
        check.Reject("frontWheelPosition", Text(frontWheelPosition),
                     "must lie ahead of rearWheelPosition (higher z)", "the default wheel positions");
        frontWheelPosition = defaults.frontWheelPosition;
        rearWheelPosition = defaults.rearWheelPosition;
    }
    check.Above(&VehicleTuning::wheelRadiusMetres, t, "wheelRadiusMetres", 0);
    check.Above(&VehicleTuning::suspensionRestLengthMetres, t, "suspensionRestLengthMetres", 0);
    check.AtLeast(&VehicleTuning::suspensionTravelMetres, t, "suspensionTravelMetres", 0);
    check.Above(&VehicleTuning::suspensionStiffness, t, "suspensionStiffness", 0);
    check.AtLeast(&VehicleTuning::suspensionCompressionDamping, t, "suspensionCompressionDamping", 0);
    check.AtLeast(&VehicleTuning::suspensionReboundDamping, t, "suspensionReboundDamping", 0);
    check.Above(&VehicleTuning::frontGrip, t, "frontGrip", 0);
    check.Above(&VehicleTuning::rearGrip, t, "rearGrip", 0);
    check.Within(&VehicleTuning::rollInfluence, t, "rollInfluence", 0, 1);

    // An empty problem text means the curve is usable; otherwise the text becomes the rule in the
    // warning.
    if (std::string problem = TorqueCurve::Problem(torqueCurve); !problem.empty()) {
        check.Reject("torqueCurve", "unusable", problem, "the default curve");
        torqueCurve = defaults.torqueCurve;
    }
    check.Above(&VehicleTuning::idleRpm, t, "idleRpm", 0);
    // idleRpm has been checked by now, so it is finite and above 0. The negated test also catches
    // a NaN maxRpm.
    if (!(maxRpm > idleRpm)) {
        check.Reject("maxRpm", Text(maxRpm), "must be above idleRpm " + Text(idleRpm), Text(defaults.maxRpm));
        // Doubling keeps maxRpm above a high custom idle: idleRpm 5000 with maxRpm 4000 gives at
        // least 10000, whatever the default is.
        maxRpm = std::max(defaults.maxRpm, idleRpm * 2);
    }
    // An empty list starts out unusable, and one bad ratio spoils the whole list, which is then
    // replaced as a set rather than gear by gear.
    bool ratiosUsable = !gearRatios.empty();
    for (float ratio : gearRatios) ratiosUsable = ratiosUsable && std::isfinite(ratio) && ratio > 0;
    if (!ratiosUsable) {
        check.Reject("gearRatios", "unusable", "needs at least one gear, every ratio above 0",
                     "the default gears");
        gearRatios = defaults.gearRatios;
    }
    check.Above(&VehicleTuning::reverseGearRatio, t, "reverseGearRatio", 0);
    check.Above(&VehicleTuning::finalDriveRatio, t, "finalDriveRatio", 0);
    // Written as a negation so that NaN in either value fails. The two are reset as a pair, which
    // keeps their order intact.
    if (!(shiftUpRpm > shiftDownRpm && shiftDownRpm > 0)) {
        check.Reject("shiftUpRpm", Text(shiftUpRpm),
                     "must be above shiftDownRpm " + Text(shiftDownRpm) + " (above 0)",
                     "the default shift points");
        shiftUpRpm = defaults.shiftUpRpm;
        shiftDownRpm = defaults.shiftDownRpm;
    }
    check.Within(&VehicleTuning::drivetrainEfficiency, t, "drivetrainEfficiency", 0, 1);
    check.AtLeast(&VehicleTuning::engineStartSeconds, t, "engineStartSeconds", 0);

    check.AtLeast(&VehicleTuning::brakeTorqueNm, t, "brakeTorqueNm", 0);
    check.AtLeast(&VehicleTuning::handbrakeTorqueNm, t, "handbrakeTorqueNm", 0);
    check.Within(&VehicleTuning::handbrakeRearGrip, t, "handbrakeRearGrip", 0, 1);
    check.Within(&VehicleTuning::maxSteerAngleDegrees, t, "maxSteerAngleDegrees", 0, 80);
    check.Within(&VehicleTuning::highSpeedSteerAngleDegrees, t, "highSpeedSteerAngleDegrees", 0, 80);
    check.Above(&VehicleTuning::fullLockLateralAccelerationMps2, t, "fullLockLateralAccelerationMps2", 0);
    check.Above(&VehicleTuning::steerSpeedDegreesPerSecond, t, "steerSpeedDegreesPerSecond", 0);

    check.AtLeast(&VehicleTuning::nitroCapacity, t, "nitroCapacity", 0);
    check.AtLeast(&VehicleTuning::nitroBurnPerSecond, t, "nitroBurnPerSecond", 0);
    check.AtLeast(&VehicleTuning::nitroRefillPerSecond, t, "nitroRefillPerSecond", 0);
    check.AtLeast(&VehicleTuning::nitroAccelerationMps2, t, "nitroAccelerationMps2", 0);
    check.AtLeast(&VehicleTuning::nitroExtraSpeedKmh, t, "nitroExtraSpeedKmh", 0);
}

}  // namespace bw
