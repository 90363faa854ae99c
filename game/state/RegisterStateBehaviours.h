#pragma once

namespace bw::game {

/// Makes the saved-state behaviour types (DataManager, CashManager) nameable in scene documents.
void RegisterStateBehaviours();

}  // namespace bw::game
