/*
 * Opens a library and looks up its functions, keeping the first failure's text so that later
 * misses do not hide the cause.
 */
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace bw {

SharedLibrary::SharedLibrary(const char* fileName)
    : fileName_(fileName), handle_(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) {
        const char* why = ::dlerror();  // names the file and the reason
        error_ = why ? why : std::string(fileName) + " cannot be loaded";
    }
}

void* SharedLibrary::Find(const char* symbol) {
    // A null handle must not reach dlsym, where glibc takes it as RTLD_DEFAULT and searches the
    // whole program.
    if (!handle_) return nullptr;
    void* address = ::dlsym(handle_, symbol);
    if (!address && error_.empty()) error_ = std::string(fileName_) + " has no " + symbol;
    return address;
}

}  // namespace bw
