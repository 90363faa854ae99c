/*
 * Turns JSON scene and template documents into trees of objects. BuildScene and BuildTemplate each
 * make a loader, build the objects depth-first and then call ResolveAll, because a reference may
 * name an id that comes later in the document. Field readers reach the loader through
 * DocumentReader and queue such references with ResolveLater. The loader tracks its place in
 * objectPath_, behaviourName_ and fieldName_; the first Fail stamps that place on its message, and
 * the callers then give up one after another. Each template is built by an inner loader with its
 * own ids and pending references.
 */
#include "engine/core/DocumentLoader.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

namespace bw {
namespace {

// "comment" is accepted but its value is not read, so a document can carry notes without tripping
// the unknown-key check.
const std::set<std::string, std::less<>> kObjectKeys = {"id",       "name",     "tag",    "active",
                                                        "position", "rotation", "scale",  "components",
                                                        "children", "template", "comment"};
const std::set<std::string, std::less<>> kBehaviourKeys = {"type", "id", "enabled", "fields", "comment"};

bool ParseText(std::string_view text, nlohmann::json& out, std::string& error) {
    // With exceptions off, bad input gives a discarded value instead of a throw.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        // Parse again with exceptions on, only to read the position of the fault.
        try {
            nlohmann::json ignored = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            error = std::string("not valid JSON: ") + e.what();
            return false;
        }
        error = "not valid JSON";
        return false;
    }
    return true;
}

// The view borrows the bytes, so the vector must outlive it.
std::string_view AsText(const std::vector<unsigned char>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// Returns an empty text on success. A wrong length is refused before anything is written, but a
// non-number at index 2 leaves out[0] and out[1] already changed, so callers must drop the values
// on failure.
std::string ReadFloats(const Json& j, float* out, int count, const char* what) {
    if (!j.is_array() || int(j.size()) != count) return std::string("expected ") + what;
    for (int i = 0; i < count; ++i) {
        if (!j[i].is_number()) return std::string("expected ") + what;
        out[i] = j[i].get<float>();
    }
    return {};
}

std::string FieldCodec<Color>::Read(const Json& j, Color& out, DocumentReader&) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Checking each digit here is what lets the conversion below use std::stoi, which would
        // throw on "GG" and quietly read "1G" as 1.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) return "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        // "#FF8000" reads FF at 1, 80 at 3 and 00 at 5, giving 1, 128/255 (about 0.5) and 0; with
        // 7 characters there is no alpha pair, so alpha is 1.
        auto channel = [&](size_t at) { return float(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return {};
    }
    // Three numbers leave out.a as the caller had it. Both calls write through &out.r, so r, g, b
    // and a must lie next to each other in that order.
    if (j.is_array() && j.size() == 3) return ReadFloats(j, &out.r, 3, "a colour [r, g, b(, a)]");
    return ReadFloats(j, &out.r, 4, "a colour [r, g, b(, a)]");
}

Transform* TransformOf(SceneObject* object) {
    return object ? &object->transform() : nullptr;
}

Behaviour* FirstBehaviourOn(SceneObject* object, bool (*matches)(Behaviour*)) {
    if (!object) return nullptr;
    for (const auto& b : object->Behaviours())
        if (matches(b.get())) return b.get();
    return nullptr;
}

// ---- Template -----------------------------------------------------------------------------

bool Template::Parse(std::string_view text, std::string& error) const {
    nlohmann::json doc;
    if (!ParseText(text, doc, error)) {
        error = sourceName_ + ": " + error;
        return false;
    }
    if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object()) {
        error = sourceName_ + ": a template document needs an \"object\"";
        return false;
    }
    // The same rule as for scenes: a misspelt key is a fault, not something to skip quietly.
    for (const auto& [key, value] : doc.items())
        if (key != "object" && key != "comment") {
            error = sourceName_ + ": unknown key \"" + key + "\"";
            return false;
        }
    root_ = std::make_shared<const nlohmann::json>(std::move(doc["object"]));
    return true;
}

// Parses on the first call for a template from LoadAsset. The exchange empties text_ and any fault
// is kept in parseError_, so a bad document is parsed once and later calls return null with the
// same message. One made by FromText already has its root.
const Json* Template::Root(std::string& error) const {
    if (!text_.empty()) {
        const std::vector<unsigned char> text = std::exchange(text_, {});  // parsed once, whatever it holds
        Parse(AsText(text), parseError_);
    }
    if (!root_) error = parseError_;
    return root_.get();
}

std::shared_ptr<Template> Template::FromText(std::string_view text, std::string sourceName,
                                             std::string& error) {
    auto t = std::make_shared<Template>();
    t->sourceName_ = std::move(sourceName);
    if (!t->Parse(text, error)) return nullptr;
    return t;
}

std::shared_ptr<Template> Template::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                              std::string& error) {
    std::vector<unsigned char> text;
    if (!AssetStore::ReadBytes(file, text, error)) return nullptr;
    // Only a cheap look at the first character that is not a space; an empty file is refused here
    // too. Any other fault in the document shows up when Root first parses it.
    const auto first =
        std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isspace(c); });
    if (first == text.end() || *first != '{') {
        error = file.string() + ": a template document needs an \"object\"";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->sourceName_ = file.string();
    t->text_ = std::move(text);
    return t;
}

// ---- the loader ---------------------------------------------------------------------------

DocumentLoader::DocumentLoader(Engine& engine, std::string sourceName, int nesting, int depth)
    : engine_(engine), source_(std::move(sourceName)), nesting_(nesting), depth_(depth) {}

AssetStore& DocumentLoader::Assets() {
    return engine_.assets();
}

// Gives texts such as "level.json: object 'Tank/Gun', behaviour Turret, field 'target'", leaving
// out the parts that are empty.
std::string DocumentLoader::Where() const {
    std::string where = source_;
    if (!objectPath_.empty()) where += ": object '" + objectPath_ + "'";
    if (!behaviourName_.empty()) where += ", behaviour " + behaviourName_;
    if (!fieldName_.empty()) where += ", field '" + fieldName_ + "'";
    return where;
}

// Returns false in every case, so a caller can report and leave in one statement. Later calls keep
// the first message, which is the one nearest the cause.
bool DocumentLoader::Fail(const std::string& what) {
    if (error_.empty()) error_ = Where() + ": " + what;
    return false;
}

// The place is recorded now, because by the time ResolveAll runs the loader has moved on from this
// field.
void DocumentLoader::ResolveLater(std::string id, Resolver resolve) {
    pending_.push_back({std::move(id), Where(), std::move(resolve)});
}

// An object or behaviour without an id is fine; it just cannot be referred to. Ids are unique per
// loader, so two copies of one template in a scene do not clash, but an object and a behaviour in
// the same document do if they share an id.
bool DocumentLoader::Register(const nlohmann::json& node, Target target) {
    if (!node.contains("id")) return true;
    if (!node["id"].is_string()) return Fail("\"id\" must be a text");
    if (!ids_.emplace(node["id"].get<std::string>(), target).second)
        return Fail("the id '" + node["id"].get<std::string>() + "' is used twice");
    return true;
}

// Call it once the whole tree is built. A resolver returns an empty text on success. It must not
// queue another reference, as that would grow pending_ while this loop walks it. Messages use the
// stored place, not Where().
bool DocumentLoader::ResolveAll() {
    for (Pending& p : pending_) {
        auto it = ids_.find(p.id);
        if (it == ids_.end()) {
            error_ = p.where + ": no object or behaviour has the id '" + p.id + "'";
            return false;
        }
        std::string problem = p.resolve(it->second);
        if (!problem.empty()) {
            error_ = p.where + ": " + problem;
            return false;
        }
    }
    return true;
}

// Starts from the object's present values and reads into copies. A key that is absent therefore
// keeps what a template gave the object, and a fault in any key leaves the object unchanged. The
// lambda picks the codec from the type of the variable it fills.
bool DocumentLoader::ReadPlacement(const nlohmann::json& node, SceneObject& object) {
    Transform& t = object.transform();
    auto read = [&](const char* key, auto& value) {
        if (!node.contains(key)) return true;
        fieldName_ = key;
        std::string problem = FieldCodec<std::decay_t<decltype(value)>>::Read(node[key], value, *this);
        if (!problem.empty()) return Fail(problem);
        fieldName_.clear();
        return true;
    };
    Vec3 position = t.LocalPosition(), scale = t.LocalScale();
    Quat rotation = t.LocalRotation();
    std::string name = object.name, tag = object.tag;
    bool active = object.ActiveSelf();
    if (!read("name", name) || !read("tag", tag) || !read("active", active) || !read("position", position) ||
        !read("rotation", rotation) || !read("scale", scale))
        return false;
    object.name = name;
    object.tag = tag;
    // Sets the flag alone, with no callbacks; the object is not in a scene yet, and
    // Engine::BringToLife works out the effective state later.
    object.activeSelf_ = active;
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
    return true;
}

bool DocumentLoader::ReadBehaviour(const nlohmann::json& node, SceneObject& object) {
    // Until the type is known, messages use the index: "#2" is the third behaviour, counting those
    // a template already put on the object.
    behaviourName_ = "#" + std::to_string(object.Behaviours().size());
    if (!node.is_object()) return Fail("a behaviour must be an object with a \"type\"");
    for (const auto& [key, value] : node.items())
        if (!kBehaviourKeys.contains(key)) return Fail("unknown key \"" + key + "\"");
    if (!node.contains("type") || !node["type"].is_string()) return Fail("a behaviour needs a \"type\"");
    const std::string& typeName = node["type"].get_ref<const std::string&>();
    behaviourName_ = typeName;
    const TypeInfo* type = ComponentRegistry::Find(typeName);
    if (!type) return Fail("unknown behaviour type");
    // addTo was set by ComponentRegistry::Register. The behaviour is on the object before its
    // fields are checked; if one fails, the caller drops the whole object.
    Behaviour& b = type->addTo(object);
    if (node.contains("enabled")) {
        if (!node["enabled"].is_boolean()) return Fail("\"enabled\" must be true or false");
        b.SetEnabled(node["enabled"].get<bool>());
    }
    if (!Register(node, Target{&object, &b})) return false;
    if (node.contains("fields")) {
        const auto& fields = node["fields"];
        if (!fields.is_object()) return Fail("\"fields\" must be an object");
        for (const auto& [key, value] : fields.items()) {
            // Stays set on failure so that Fail can name the field; it is cleared only after the
            // last one succeeds.
            fieldName_ = key;
            const FieldInfo* field = type->FindField(key);
            if (!field) return Fail("unknown field");
            std::string problem = field->read(b, value, *this);
            if (!problem.empty()) return Fail(problem + " (the field is " + field->typeName + ")");
        }
        fieldName_.clear();
    }
    behaviourName_.clear();
    return true;
}

// Wraps BuildObjectAt to keep depth_ right on each way out. A scene's loader starts at 0, so a
// root is built at depth 1, depth 256 is still allowed and the next level is refused.
std::unique_ptr<SceneObject> DocumentLoader::BuildObject(const nlohmann::json& node, SceneObject* parent) {
    // Checked before going one level deeper, so a hostile document cannot exhaust the stack.
    if (depth_ >= kMaxObjectDepth) {
        Fail("objects nest deeper than " + std::to_string(kMaxObjectDepth));
        return nullptr;
    }
    ++depth_;
    auto object = BuildObjectAt(node, parent);
    --depth_;
    return object;
}

std::unique_ptr<SceneObject> DocumentLoader::BuildObjectAt(const nlohmann::json& node, SceneObject* parent) {
    std::string outerPath = objectPath_;
    if (!node.is_object()) {
        Fail("an object description must be a JSON object");
        return nullptr;
    }
    // Names the object in messages and when it is newly made. A template copy without a "name"
    // here keeps the template's own name.
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "Object";
    objectPath_ = outerPath.empty() ? name : outerPath + "/" + name;
    for (const auto& [key, value] : node.items())
        if (!kObjectKeys.contains(key)) {
            Fail("unknown key \"" + key + "\"");
            return nullptr;
        }

    std::unique_ptr<SceneObject> object;
    if (node.contains("template")) {
        fieldName_ = "template";
        // The document that starts the build has nesting 0 and each template adds 1, so a template
        // that includes itself stops with an error at 16 instead of recursing for ever.
        if (nesting_ >= kMaxTemplateNesting) {
            Fail("templates nest deeper than " + std::to_string(kMaxTemplateNesting) +
                 " (a template includes itself?)");
            return nullptr;
        }
        if (!node["template"].is_string()) {
            Fail("expected an asset path");
            return nullptr;
        }
        std::string problem;
        auto source = engine_.assets().Load<Template>(node["template"].get<std::string>(), &problem);
        if (!source) {
            Fail(problem);
            return nullptr;
        }
        const nlohmann::json* root = source->Root(problem);
        if (!root) {
            Fail(problem);
            return nullptr;
        }
        // The template's root stands in for this object and is not a level below it. At depth_ 3
        // the inner loader starts at 2, and its BuildObject brings it back to 3.
        DocumentLoader inner(engine_, source->SourceName(), nesting_ + 1, depth_ - 1);
        object = inner.BuildObject(*root, nullptr);
        // The template's references are settled against its own ids alone, before the outer
        // document adds anything to the copy.
        if (object && !inner.ResolveAll()) object.reset();
        if (!object) {
            // fieldName_ is still "template", so the message gives the place of the inclusion
            // first and then the place inside the template.
            Fail(inner.error_);
            return nullptr;
        }
        fieldName_.clear();
    } else {
        object = engine_.NewObject(name);
    }
    object->parent_ = parent;

    // Comes after the template copy so that this node's values override the template's. Components
    // and children below are added to those the template brought.
    if (!Register(node, Target{object.get(), nullptr}) || !ReadPlacement(node, *object)) return nullptr;
    if (node.contains("components")) {
        if (!node["components"].is_array()) {
            Fail("\"components\" must be a list");
            return nullptr;
        }
        for (const auto& b : node["components"])
            if (!ReadBehaviour(b, *object)) return nullptr;
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            Fail("\"children\" must be a list");
            return nullptr;
        }
        for (const auto& c : node["children"]) {
            auto child = BuildObject(c, object.get());
            if (!child) return nullptr;
            object->children_.push_back(std::move(child));
        }
    }
    objectPath_ = outerPath;
    return object;
}

// Returns a tree that belongs to no scene and has had no lifecycle callbacks; the caller must
// place it and bring it to life. On failure it returns null, with the reason in error.
std::unique_ptr<SceneObject> DocumentLoader::BuildTemplate(Engine& engine, const Template& source,
                                                           std::string& error) {
    const nlohmann::json* document = source.Root(error);
    if (!document) return nullptr;
    DocumentLoader loader(engine, source.SourceName(), 0, 0);
    auto root = loader.BuildObject(*document, nullptr);
    if (root && !loader.ResolveAll()) root.reset();
    if (!root) error = loader.error_;
    return root;
}

bool DocumentLoader::BuildScene(Engine& engine, const nlohmann::json& document, const std::string& sourceName,
                                Scene& into, std::string& error) {
    // One loader serves all roots, so an object under one root can refer to an id under another.
    DocumentLoader loader(engine, sourceName, 0, 0);
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        error = sourceName + ": a scene document needs a list \"objects\"";
        return false;
    }
    for (const auto& [key, value] : document.items())
        if (key != "objects" && key != "comment") {
            error = sourceName + ": unknown key \"" + key + "\"";
            return false;
        }
    // Finished roots wait here until every reference resolves. Any earlier return frees them and
    // leaves the target scene as it was.
    std::vector<std::unique_ptr<SceneObject>> roots;
    for (const auto& node : document["objects"]) {
        auto root = loader.BuildObject(node, nullptr);
        if (!root) {
            error = loader.error_;
            return false;
        }
        roots.push_back(std::move(root));
    }
    if (!loader.ResolveAll()) {
        error = loader.error_;
        return false;
    }
    for (auto& r : roots) into.roots_.push_back(std::move(r));
    return true;
}

bool DocumentLoader::BuildSceneFile(Engine& engine, const std::filesystem::path& file, Scene& into,
                                    std::string& error) {
    std::vector<unsigned char> text;
    std::string problem;
    nlohmann::json doc;
    if (!AssetStore::ReadBytes(file, text, problem) || !ParseText(AsText(text), doc, problem)) {
        error = file.string() + ": " + problem;
        return false;
    }
    return BuildScene(engine, doc, file.string(), into, error);
}

bool DocumentLoader::BuildSceneAsset(Engine& engine, const std::string& assetPath, Scene& into,
                                     std::string& error) {
    std::string problem;
    std::filesystem::path file = engine.assets().Resolve(assetPath, &problem);
    if (!problem.empty()) {
        error = assetPath + ": " + problem;
        return false;
    }
    return BuildSceneFile(engine, file, into, error);
}

}  // namespace bw
