#pragma once
// The application services of a desktop run: addresses open in the desktop's handler (xdg-open),
// the network and memory are read from the machine.
#include <functional>

#include "engine/platform/BasicAppServices.h"

namespace bw {

class DesktopServices final : public BasicAppServices {
public:
    /// Starts a program with one argument, without a shell; false when it could not be started.
    using ProgramStarter = std::function<bool(const std::string& program, const std::string& argument)>;
    static constexpr const char* kAddressOpener = "xdg-open";

    /// Tests pass their own starter to see what would be run.
    explicit DesktopServices(std::string applicationId = std::string(kDefaultApplicationId),
                             ProgramStarter starter = nullptr);

    void OpenAddress(std::string_view address) override;
    NetworkReachability Reachability() const override;
    int DeviceMemoryMegabytes() const override;

private:
    ProgramStarter starter_;
};

}  // namespace bw
