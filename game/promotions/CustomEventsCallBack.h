#pragma once
// A target for events bound in the scene: it writes what it was given to the log.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class CustomEventsCallBack final : public Behaviour {
public:
    static void Describe(FieldTable<CustomEventsCallBack>&) {}

    void EvenCallBack(const std::string& str);
};

}  // namespace bw::game
