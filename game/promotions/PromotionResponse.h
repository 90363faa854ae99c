#pragma once
// Reads the promotion server's answer: {"UTM_Data": [{priority, title, file, link, type, screen,
// duration}, ...]}. The answer comes from outside, so it is bounded: at most kMaxRecords records,
// texts of at most kMaxTextLength bytes, kMaxScreens screen names each, durations within
// 1..kMaxDurationSeconds. A field that is missing or of the wrong kind takes its default; a record
// that is not an object is skipped; each such repair is listed in `warnings`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promotions/Variables.h"

namespace bw::game {

struct PromotionResponse {
    static constexpr std::size_t kMaxRecords = 64;
    static constexpr std::size_t kMaxTextLength = 2048;
    static constexpr std::size_t kMaxScreens = 16;
    static constexpr int kMaxDurationSeconds = 3600;

    /// Nothing, with `error` set, when the text is not JSON or has no UTM_Data array.
    static std::optional<UTM_Obj_Class> Parse(std::string_view text, std::string& error,
                                              std::vector<std::string>* warnings = nullptr);
};

}  // namespace bw::game
