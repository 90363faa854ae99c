/*
 * Logs the text an event hands over, behind a fixed prefix.
 */
#include "game/promotions/CustomEventsCallBack.h"

#include "engine/core/Log.h"

namespace bw::game {

void CustomEventsCallBack::EvenCallBack(const std::string& str) {
    Log::Info("Event Logged with string :" + str);
}

}  // namespace bw::game
