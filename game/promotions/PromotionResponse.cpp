/*
 * Converts the server's JSON into records, repairing what it can. Parse rejects the whole answer
 * only when its outer shape is wrong; after that a RecordReader handles each record field by
 * field, and a bad field costs that field, not the record. Repairs are noted in the warnings when
 * the caller passes a list.
 */
#include "game/promotions/PromotionResponse.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bw::game {
namespace {

using Json = nlohmann::json;

// Reads the fields of one record into variables that already hold their defaults, so returning
// early keeps the default. It refers to the parsed document and must not outlive it.
class RecordReader {
public:
    RecordReader(const Json& record, std::size_t index, std::vector<std::string>* warnings)
        : record_(record), index_(index), warnings_(warnings) {}

    void Text(const char* key, std::string& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_string()) return Warn(key, "is not a text");
        out = value->get<std::string>();
        if (out.size() > PromotionResponse::kMaxTextLength) {
            // An overlong text is emptied rather than cut, since a shortened link or file name
            // would point elsewhere.
            out.clear();
            Warn(key, "is too long");
        }
    }

    void Integer(const char* key, int& out) {
        const Json* value = Find(key);
        if (!value) return;
        // A number written with a decimal point, such as 5.0, is parsed as floating and refused
        // here.
        if (!value->is_number_integer()) return Warn(key, "is not a whole number");
        const long long n = value->get<long long>();
        // Clamps while still in the wide type, so narrowing to int cannot overflow: 5,000,000,000
        // becomes 1,000,000,000.
        out = int(std::clamp<long long>(n, -1'000'000'000, 1'000'000'000));
    }

    void Screens(std::vector<std::string>& out) {
        const Json* value = Find("screen");
        if (!value) return;
        if (!value->is_array()) return Warn("screen", "is not a list");
        for (const Json& name : *value) {
            // Checked before each name, so a seventeenth entry gives one warning and ends the
            // reading, with the first sixteen kept.
            if (out.size() == PromotionResponse::kMaxScreens) return Warn("screen", "has too many names");
            if (name.is_string() &&
                name.get_ref<const std::string&>().size() <= PromotionResponse::kMaxTextLength)
                out.push_back(name.get<std::string>());
            else
                Warn("screen", "holds something other than a screen name");
        }
    }

    void Warn(const std::string& key, const char* problem) {
        if (warnings_) warnings_->push_back("record " + std::to_string(index_) + ": " + key + " " + problem);
    }

private:
    // A null value counts as missing, so it keeps the default without a warning.
    const Json* Find(const char* key) const {
        auto it = record_.find(key);
        return it == record_.end() || it->is_null() ? nullptr : &*it;
    }

    const Json& record_;
    std::size_t index_;
    std::vector<std::string>* warnings_;
};

}  // namespace

std::optional<UTM_Obj_Class> PromotionResponse::Parse(std::string_view text, std::string& error,
                                                      std::vector<std::string>* warnings) {
    // With exceptions turned off, malformed text yields a discarded value, which the next line
    // tests.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    // The order matters: indexing a const object by a key it lacks is undefined, so contains must
    // come first.
    if (!document.is_object() || !document.contains("UTM_Data") || !document["UTM_Data"].is_array()) {
        error = "the answer has no UTM_Data list";
        return std::nullopt;
    }
    UTM_Obj_Class response;
    const Json& records = document["UTM_Data"];
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Counts the records kept, not those seen, so skipped entries do not use up the limit.
        if (response.UTM_Data.size() == kMaxRecords) {
            if (warnings)
                warnings->push_back("only the first " + std::to_string(kMaxRecords) + " records are kept");
            break;
        }
        if (!records[i].is_object()) {
            // The number is the position in the server's list, skipped entries included, so a
            // warning can be matched to the answer.
            if (warnings) warnings->push_back("record " + std::to_string(i) + " is not an object; skipped");
            continue;
        }
        Variables record;
        RecordReader reader(records[i], i, warnings);
        reader.Integer("priority", record.priority);
        reader.Text("title", record.title);
        reader.Text("file", record.file);
        reader.Text("link", record.link);
        reader.Text("type", record.type);
        reader.Screens(record.screen);
        reader.Integer("duration", record.duration);
        // Applies to defaults as well as received values: 0 becomes 1 and 7200 becomes 3600. The
        // warning spells out the range, so it must change along with kMaxDurationSeconds.
        if (record.duration < 1 || record.duration > kMaxDurationSeconds) {
            record.duration = std::clamp(record.duration, 1, kMaxDurationSeconds);
            reader.Warn("duration", "is out of 1..3600 s; clamped");
        }
        response.UTM_Data.push_back(std::move(record));
    }
    return response;
}

}  // namespace bw::game
