#pragma once
// A scope whose writes reach the store together: a game killed inside it leaves every key as it
// was before the scope, one killed after it leaves all of them written. Reads inside the scope see
// its writes. Scopes nest; the outermost one commits when it ends.
#include "engine/store/KeyValueStore.h"

namespace bw {

class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store) : store_(store) {
        if (store_.transactionDepth_++ == 0) store_.BeginWrites();
    }
    ~StoreTransaction() {
        if (--store_.transactionDepth_ == 0) store_.CommitWrites();
    }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace bw
