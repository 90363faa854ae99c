#pragma once
// A system library opened while the game runs rather than when the program starts, so a run loads
// only the libraries it uses: a headless run never loads the window's, the speakers' or the HTTP
// client's libraries (nor the sound, display and TLS libraries they pull in), which were a third of
// its start-up. A library's functions are listed once in a table (see SdlFunctions) and bound on
// first use, for the whole process.
#include <string>

namespace bw {

class SharedLibrary {
public:
    /// Opens the library by its ABI name (e.g. "libSDL2-2.0.so.0"). It stays loaded until the process
    /// ends: libraries that start threads of their own cannot be unloaded safely.
    explicit SharedLibrary(const char* fileName);

    /// Points `function` at the library's `symbol`; leaves it null, and keeps the first problem for
    /// Error(), when the library did not open or lacks it.
    template <class Function>
    void Bind(Function*& function, const char* symbol) {
        function = reinterpret_cast<Function*>(Find(symbol));
    }
    /// Empty while the library is open and every symbol bound so far was found.
    const std::string& Error() const { return error_; }

private:
    void* Find(const char* symbol);

    const char* fileName_;
    void* handle_;
    std::string error_;
};

/// The table of a library's functions, bound once for the process on the first call (from any
/// thread); nullptr, with why in `error`, when the library or one of its functions is missing.
/// `Functions` names its library in kLibrary and binds its members in BindAll.
template <class Functions>
const Functions* BindLibrary(std::string& error) {
    struct Bound {
        Functions functions;
        std::string error;
    };
    static const Bound bound = [] {
        Bound b;
        SharedLibrary library(Functions::kLibrary);
        Functions::BindAll(library, b.functions);
        b.error = library.Error();
        return b;
    }();
    if (!bound.error.empty()) {
        error = bound.error;
        return nullptr;
    }
    return &bound.functions;
}

}  // namespace bw

// For a table's list of functions: a member of the function's own name and type, and its binding.
#define BW_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
#define BW_LIBRARY_BIND(name) library.Bind(functions.name, #name);
