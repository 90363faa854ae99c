// Tests log on purpose (bad documents, bad files); captures still see every line, the terminal does not.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

class MutedLog : public ::testing::Environment {
public:
    void SetUp() override { bw::Log::SetEchoToStderr(false); }
};

const auto* const kMutedLog = ::testing::AddGlobalTestEnvironment(new MutedLog);

}  // namespace
