#pragma once
// Where the game's assets folder is, looked for in a fixed order rather than guessed from the
// working folder: $BREAKWATER_ASSETS, the installed data folder, then the checkout the program
// was built from. A folder counts only if it holds scenes/.
#include <filesystem>
#include <optional>
#include <vector>

namespace bw {

class AssetRoot {
public:
    /// The places looked in for the program at `program`, in order. Set, $BREAKWATER_ASSETS is the
    /// only one. Else the data folder beside the program (<prefix>/share/breakwater for
    /// <prefix>/bin/breakwater, wherever the prefix is), the data folder of the install prefix it
    /// was configured with (not for a program in its own build folder, which would pick up an old
    /// install), and the checkout's assets/.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& program);

    /// The first candidate that holds scenes/; nullopt when none does. `tried` gets the candidates.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& program,
                                                     std::vector<std::filesystem::path>* tried = nullptr);
    /// Find for this process's own program.
    static std::optional<std::filesystem::path> Find(std::vector<std::filesystem::path>* tried = nullptr);

    /// The root for this process: what Find gives, else "assets" (every load then fails, logged).
    static std::filesystem::path Default();

    /// "no assets folder with scenes/ found; looked in: A, B, C" for the log.
    static std::string NotFoundMessage(const std::vector<std::filesystem::path>& tried);

    /// The running program's file, from /proc/self/exe; empty if unreadable.
    static std::filesystem::path ThisProgram();
};

}  // namespace bw
