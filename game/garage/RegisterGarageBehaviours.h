#pragma once

namespace bw::game {

/// Makes StoreManager, ItemSpecsListView and ItemCardListView nameable in scene documents.
void RegisterGarageBehaviours();

}  // namespace bw::game
