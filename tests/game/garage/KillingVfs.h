#pragma once
// A file layer under SQLite that kills the process just before its n-th change to a file (a write,
// a truncation or a flush to the disk), counting from Arm(). Installed as the process's default,
// it sits under every database the process opens afterwards.
#include <sqlite3.h>

namespace bw::test {

class KillingVfs {
public:
    /// Makes the layer SQLite's default for this process; call once, before the store opens.
    static void Install();
    /// From now on, kill the process before change number `killBefore` (1 = the first change).
    static void Arm(int killBefore);
    /// Changes made since Arm().
    static int Changes();
};

}  // namespace bw::test
