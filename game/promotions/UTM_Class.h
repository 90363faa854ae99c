#pragma once
// The start of the cross-promotion service: 1 s after its object starts it checks the network and
// the memory, then posts this game's identity to the promotion server's "/api/adds" (retrying a
// failed connection up to five times, 1 s apart) and hands a usable answer to UTM_Handler, which
// downloads the pictures. The server is configuration: `serverAddress` here, or --promo-server;
// with neither, the service logs that promotions are off and does nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Routine.h"

namespace bw::game {

class UTM_Handler;

class UTM_Class final : public Behaviour {
public:
    static constexpr const char* kEndpointPath = "/api/adds";
    static constexpr int kMaxRetries = 5;
    static constexpr float delayOneSecond = 1;  // seconds, before the request and between retries

    bool debugLog = true;  // whether the service writes its log lines
    std::string
        serverAddress;  // e.g. "https://promo.example"; empty: no server unless the command line names one

    /// --promo-server: replaces `serverAddress` for this launch when set.
    static inline std::string commandLineServer;

    static void Describe(FieldTable<UTM_Class>& t) {
        t.Field("debugLog", &UTM_Class::debugLog);
        t.Field("serverAddress", &UTM_Class::serverAddress);
    }

    /// The address the request goes to: the server's with kEndpointPath; empty without a server.
    std::string EndpointUrl() const;
    bool IsRequesting() const { return refrence_FetchingUTMDataFromServer.IsRunning(); }

protected:
    void OnFirstFrame() override;

private:
    Routine StartUp();
    Routine FetchingUTMDataFromServer();
    UTM_Handler* Handler();

    RoutineHandle refrence_FetchingUTMDataFromServer;
};

}  // namespace bw::game
