/*
 * Puts a thin layer between SQLite and its default file layer. Each opened file gets a method
 * table whose calls pass to the real file, and those that write, truncate or sync are counted
 * first. Once armed, the process kills itself when the count reaches the chosen number. Install()
 * has to come before the database is opened, and Arm() just before the work to be measured. The
 * counters are plain globals shared by every open file.
 */
#include "tests/game/garage/KillingVfs.h"

#include <signal.h>

namespace bw::test {
namespace {

sqlite3_vfs* realVfs = nullptr;
// Static storage, because SQLite keeps the pointer it is given at registration and does not copy
// the record.
sqlite3_vfs killingVfs;
// While false, changes pass uncounted, so a test can prepare its database first.
bool armed = false;
int killBefore = 0;
int changes = 0;

// Our file record; the real layer's record follows it in the same allocation.
struct KillingFile {
    // Must stay the first member: SQLite holds a pointer to this base, and the functions below
    // cast it back to the whole record.
    sqlite3_file base;
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<KillingFile*>(file)->Real();
}

// Counts first and compares afterwards: with killBefore 3, two changes go through and the third is
// never made. SIGKILL cannot be caught, so no destructor or exit handler tidies the files. A
// number beyond the last change just lets the changes be counted.
void BeforeChange() {
    if (!armed) return;
    if (++changes == killBefore) raise(SIGKILL);
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), out, n, at);
}
int Write(sqlite3_file* f, const void* in, int n, sqlite3_int64 at) {
    BeforeChange();
    return Real(f)->pMethods->xWrite(Real(f), in, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    BeforeChange();
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    BeforeChange();
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
// Present to fill the table: SQLite calls xFetch and xUnfetch from version 3 of the methods on.
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), at, p);
}

// Memory-mapped pages would let SQLite change the file without a write call; version 2 has no mmap.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* ours = reinterpret_cast<KillingFile*>(file);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. Ours is therefore
    // set exactly when the real layer set its own.
    ours->base.pMethods = nullptr;
    const int result = realVfs->xOpen(realVfs, name, ours->Real(), flags, outFlags);
    if (ours->Real()->pMethods) ours->base.pMethods = &kMethods;
    return result;
}

}  // namespace

void KillingVfs::Install() {
    realVfs = sqlite3_vfs_find(nullptr);
    // The copied calls, such as xDelete, run the real layer's code directly and are not counted;
    // xOpen alone is replaced.
    killingVfs = *realVfs;
    killingVfs.zName = "killing";
    // SQLite allocates this many bytes per file, which leaves room for both records.
    killingVfs.szOsFile = int(sizeof(KillingFile)) + realVfs->szOsFile;
    killingVfs.xOpen = Open;
    sqlite3_vfs_register(&killingVfs, 1);
}

void KillingVfs::Arm(int before) {
    armed = true;
    killBefore = before;
    changes = 0;
}

int KillingVfs::Changes() {
    return changes;
}

}  // namespace bw::test
