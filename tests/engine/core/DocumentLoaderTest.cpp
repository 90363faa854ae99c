/*
 * Writes small JSON scenes and templates into a temporary assets folder, loads them into an engine
 * and checks either the objects that result or the error logged. A good document must fill each
 * kind of field the Everything behaviour declares, including references between objects. A bad one
 * must give an error that names the file and the spot, and must leave the running scene as it was.
 * The later tests cover what goes wrong outside a single document: unreadable files, nesting that
 * is too deep, and templates that include themselves.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DocumentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
enum class View { Front, Side, Rear };
}  // namespace bw::test

// Ties the names used in documents to the enumerators. They differ on purpose, "SideView" for
// Side, so a document is matched against this table and not against the C++ spelling. Error
// messages list the names in this order.
template <>
struct bw::EnumNames<bw::test::View> {
    static constexpr std::pair<std::string_view, bw::test::View> names[] = {
        {"FrontView", bw::test::View::Front},
        {"SideView", bw::test::View::Side},
        {"RearView", bw::test::View::Rear}};
};

namespace bw::test {
namespace {

// One field of every kind a document can fill.
class Everything : public Behaviour {
public:
    bool flag = false;
    int count = 0;
    float speedKmh = 0;
    std::string text;
    Vec3 offset;
    Quat turn;
    Color tint;
    View view = View::Front;
    Handle<SceneObject> target;
    // Takes an object's id like target does; the field's type decides whether the handle leads to
    // the object or to its transform.
    Handle<Transform> anchor;
    // Can be given by the id of the behaviour itself, as with "p" below. The id of an object
    // without a Probe is an error.
    Handle<Probe> probe;
    std::shared_ptr<Template> spawn;
    std::vector<Handle<Transform>> path;
    std::vector<float> speeds;

    // The strings are the keys allowed under "fields" in a document. A member without a line here
    // could not be filled, as its key would be refused as an unknown field.
    static void Describe(FieldTable<Everything>& t) {
        t.Field("flag", &Everything::flag);
        t.Field("count", &Everything::count);
        t.Field("speedKmh", &Everything::speedKmh);
        t.Field("text", &Everything::text);
        t.Field("offset", &Everything::offset);
        t.Field("turn", &Everything::turn);
        t.Field("tint", &Everything::tint);
        t.Field("view", &Everything::view);
        t.Field("target", &Everything::target);
        t.Field("anchor", &Everything::anchor);
        t.Field("probe", &Everything::probe);
        t.Field("spawn", &Everything::spawn);
        t.Field("path", &Everything::path);
        t.Field("speeds", &Everything::speeds);
    }
};

class DocumentLoaderTest : public ::testing::Test {
protected:
    DocumentLoaderTest() {
        ComponentRegistry::Register<Probe>();
        ComponentRegistry::Register<Everything>();
        folder.Write("templates/coin.json", R"({"object": {"name": "Coin"}})");
        // Files no asset may be read from: a pipe would block a naive reader forever, a huge file
        // (sparse, so it takes no disk) would be read whole into memory.
        mkfifo((folder.Root() / "templates/pipe.json").c_str(), 0600);
        folder.Write("templates/huge.json", "");
        // One byte over the limit. The table below expects the size in the message as 67108865,
        // which is 64 * 1024 * 1024 + 1, so a new limit means a new message there.
        std::filesystem::resize_file(folder.Root() / "templates/huge.json", AssetStore::kMaxFileBytes + 1);
        // Valid apart from the extra key, which shows that the check for unknown keys reaches into
        // template files as well as scenes.
        folder.Write("templates/extra-key.json", R"({"object": {"name": "Coin"}, "objekt": {}})");
    }

    /// Loads a scene document; returns the error logged, empty when it loaded.
    std::string LoadScene(const std::string& text) { return folder.LoadScene(engine, text); }

    // Has to stay above the engine, which takes its root path on construction and is destroyed
    // before the folder is removed.
    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(DocumentLoaderTest, FillsEveryKindOfField) {
    // Object a refers to b and p, which come later in the text, and to itself in its path.
    // References can therefore be resolved only once the objects of the whole document exist. That
    // b is inactive and p disabled must not keep them from being found.
    ASSERT_EQ(LoadScene(R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Everything", "fields": {
            "flag": true, "count": 7, "speedKmh": 50.5, "text": "hi", "offset": [1, 2, 3], "turn": [0, 90, 0],
            "tint": "#FF000080", "view": "SideView", "target": "b", "anchor": "b", "probe": "p",
            "spawn": "templates/coin.json", "path": ["b", "a"], "speeds": [1, 2.5]}}]},
        {"id": "b", "name": "B", "active": false, "position": [4, 5, 6],
         "components": [{"id": "p", "type": "Probe", "enabled": false}]},
        {"name": "C", "components": [{"type": "Everything", "fields": {"view": 2}}]}]})"),
              "");
    SceneObject* a = engine.FindObject("A");
    ASSERT_NE(a, nullptr);
    const Everything& e = *a->Get<Everything>();
    EXPECT_TRUE(e.flag);
    EXPECT_EQ(e.count, 7);
    EXPECT_FLOAT_EQ(e.speedKmh, 50.5f);
    EXPECT_EQ(e.text, "hi");
    EXPECT_EQ(e.offset, (Vec3{1, 2, 3}));
    EXPECT_NEAR(e.turn.ToEuler().y, 90, 1e-3);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(e.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(e.view, View::Side);
    EXPECT_EQ(engine.FindObject("C")->Get<Everything>()->view, View::Rear) << "an enum by its number";
    ASSERT_TRUE(e.target);
    EXPECT_EQ(e.target->name, "B");
    EXPECT_FALSE(e.target->ActiveSelf());
    EXPECT_EQ(e.anchor->Position(), (Vec3{4, 5, 6}));
    ASSERT_TRUE(e.probe);
    EXPECT_FALSE(e.probe->IsEnabled());
    ASSERT_TRUE(e.spawn);
    EXPECT_EQ(e.spawn->Path(), "templates/coin.json");
    ASSERT_EQ(e.path.size(), 2u);
    // Second entry of the path, so the list keeps the document's order and an object may refer to
    // itself.
    EXPECT_EQ(&e.path[1]->object(), a);
    EXPECT_EQ(e.speeds, (std::vector<float>{1, 2.5f}));
}

TEST_F(DocumentLoaderTest, NestedTemplateTakesOverrides) {
    // The template calls its object "Coin"; finding "Gold" shows that the name given beside
    // "template" wins. The Probe is not in the template either, so components can be added in the
    // same place.
    ASSERT_EQ(
        LoadScene(R"({"objects": [{"template": "templates/coin.json", "name": "Gold", "position": [0, 3, 0],
        "components": [{"type": "Probe"}]}]})"),
        "");
    SceneObject* gold = engine.FindObject("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->transform().Position().y, 3);
    EXPECT_NE(gold->Get<Probe>(), nullptr);
}

struct BadDocument {
    const char* name;
    const char* text;
    const char* message;  // the one logged error contains this
};

class MalformedDocument : public DocumentLoaderTest, public ::testing::WithParamInterface<BadDocument> {};

// Some faults, such as a dangling reference, show up only after the objects have been read, so the
// running scene must not be given up until the new document has passed as a whole. Comparing the
// address of "Before" makes sure it is the same object and not a rebuilt one.
TEST_P(MalformedDocument, IsRejectedWithOneMessageNamingWhere) {
    SceneObject& before = engine.CreateObject("Before");
    std::string error = LoadScene(GetParam().text);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_NE(error.find("test.json"), std::string::npos) << "names the file: " << error;
    EXPECT_EQ(engine.FindObject("Before"), &before) << "the scene that ran goes on";
    // Works because the faulty documents call their object "Car"; a new case has to keep to that
    // name for this check to mean anything.
    EXPECT_EQ(engine.FindObject("Car"), nullptr) << "nothing of the rejected document came to life";
}

// List items are counted from 0, so in [1, "2"] the fault is item 1. The number 4294967297 is 2^32
// + 1: cut down to 32 bits it would become 1 and pass as SideView, so the range has to be checked
// before narrowing. -2147483649 is likewise one below the smallest int. Nested objects are named
// by their path, as in 'Car/Wheel'.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedDocument,
    ::testing::Values(
        BadDocument{"BadJson", R"({"objects": [ {"name": "Car",  )", "not valid JSON"},
        BadDocument{"NoObjects", R"({"things": []})", "needs a list \"objects\""},
        BadDocument{"UnknownBehaviour",
                    R"({"objects": [{"name": "Car", "components": [{"type": "Rocket"}]}]})",
                    "object 'Car', behaviour Rocket: unknown behaviour type"},
        BadDocument{
            "UnknownField",
            R"({"objects": [{"name": "Car", "components": [{"type": "Probe", "fields": {"colour": 1}}]}]})",
            "object 'Car', behaviour Probe, field 'colour': unknown field"},
        BadDocument{
            "WrongType",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"count": "x"}}]}]})",
            "field 'count': expected a whole number (the field is int)"},
        BadDocument{
            "BadEnum",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"view": "Top"}}]}]})",
            "expected one of FrontView, SideView, RearView"},
        BadDocument{
            "EnumNumberOutOfRange",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"view": 7}}]}]})",
            "expected one of FrontView, SideView, RearView, or its number"},
        BadDocument{
            "DanglingReference",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"target": "x"}}]}]})",
            "field 'target': no object or behaviour has the id 'x'"},
        BadDocument{
            "ReferenceOfWrongType",
            R"({"objects": [{"id": "c", "name": "Car", "components": [{"type": "Everything", "fields": {"probe": "c"}}]}]})",
            "field 'probe': the referenced object has no behaviour of the field's type"},
        BadDocument{
            "BadListItem",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"speeds": [1, "2"]}}]}]})",
            "item 1: expected a number"},
        BadDocument{
            "MissingAsset",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"spawn": "templates/none.json"}}]}]})",
            "asset 'templates/none.json': cannot be read"},
        BadDocument{
            "AssetIsAFolder",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"spawn": "templates"}}]}]})",
            "object 'Car', behaviour Everything, field 'spawn': asset 'templates': cannot be read: it is a "
            "folder"},
        BadDocument{
            "AssetIsAPipe",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"spawn": "templates/pipe.json"}}]}]})",
            "field 'spawn': asset 'templates/pipe.json': cannot be read: not a regular file"},
        BadDocument{
            "AssetTooLarge",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"spawn": "templates/huge.json"}}]}]})",
            "field 'spawn': asset 'templates/huge.json': cannot be read: 67108865 bytes"},
        BadDocument{"TemplateFolderInChildren",
                    R"({"objects": [{"name": "Car", "children": [{"template": "templates"}]}]})",
                    "field 'template': asset 'templates': cannot be read: it is a folder"},
        BadDocument{
            "TemplateWithUnknownKey",
            R"({"objects": [{"name": "Car", "children": [{"template": "templates/extra-key.json"}]}]})",
            "extra-key.json: unknown key \"objekt\""},
        BadDocument{
            "IntTooLarge",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"count": 99999999999}}]}]})",
            "field 'count': expected a whole number from -2147483648 to 2147483647"},
        BadDocument{
            "IntTooSmall",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"count": -2147483649}}]}]})",
            "field 'count': expected a whole number from -2147483648"},
        BadDocument{
            "EnumNumberThatWouldWrap",
            R"({"objects": [{"name": "Car", "components": [{"type": "Everything", "fields": {"view": 4294967297}}]}]})",
            "expected one of FrontView, SideView, RearView, or its number"},
        BadDocument{"DuplicateId", R"({"objects": [{"id": "c", "name": "Car"}, {"id": "c", "name": "Van"}]})",
                    "the id 'c' is used twice"},
        BadDocument{"BadPlacement", R"({"objects": [{"name": "Car", "position": [1, 2]}]})",
                    "object 'Car', field 'position': expected [x, y, z]"},
        BadDocument{"UnknownObjectKey", R"({"objects": [{"name": "Car", "colour": "red"}]})",
                    "unknown key \"colour\""},
        BadDocument{"ChildError",
                    R"({"objects": [{"name": "Car", "children": [{"name": "Wheel", "tag": 3}]}]})",
                    "object 'Car/Wheel', field 'tag': expected a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentLoaderTest, UnreadableAssetIsRejectedAsSuch) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    folder.Write("templates/locked.json", R"({"object": {"name": "Coin"}})");
    // Done after writing, since the file could not be filled without permissions. Deleting it
    // later still works, because that depends on the rights of the folder.
    std::filesystem::permissions(folder.Root() / "templates/locked.json", std::filesystem::perms::none);
    std::string error =
        LoadScene(R"({"objects": [{"name": "Car", "children": [{"template": "templates/locked.json"}]}]})");
    EXPECT_NE(error.find("asset 'templates/locked.json': cannot be read: Permission denied"),
              std::string::npos)
        << error;
}

// Each object the only child of the one before: a chain one deeper than allowed is refused with a
// message (not a stack overflow), one at the limit loads.
std::string Chain(int depth) {
    std::string text = R"({"objects": [)";
    // Starts at 1 because "Last" is itself one level: depth 1 adds no wrapper, and depth 3 puts
    // two Cars around it. The loop below closes the same number.
    for (int i = 1; i < depth; ++i) text += R"({"name": "Car", "children": [)";
    text += R"({"name": "Last"})";
    for (int i = 1; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST_F(DocumentLoaderTest, ObjectsNestedPastTheLimitAreRejected) {
    EXPECT_EQ(LoadScene(Chain(DocumentLoader::kMaxObjectDepth)), "");
    EXPECT_NE(engine.FindObject("Last"), nullptr);
    std::string error = LoadScene(Chain(DocumentLoader::kMaxObjectDepth + 1));
    // The 256 is spelled out here while the chains use kMaxObjectDepth, so changing the limit
    // means changing these texts too. The error is cut to 200 characters to keep a failure
    // readable.
    EXPECT_NE(error.find("objects nest deeper than 256"), std::string::npos) << error.substr(0, 200);
    // Far past the limit, and twice as deep in JSON because each object adds a list as well. The
    // refusal has to come before recursion uses up the stack.
    error = LoadScene(Chain(20000));
    EXPECT_NE(error.find("objects nest deeper than 256"), std::string::npos) << error.substr(0, 200);
}

TEST_F(DocumentLoaderTest, DepthCountsThroughTemplates) {
    std::string deepTemplate = Chain(DocumentLoader::kMaxObjectDepth);
    // Cuts the bare outermost object out of the scene text: 13 characters for {"objects": [ at the
    // front and 2 for ]} at the end, 15 in all. Any change to the text Chain writes there has to
    // be matched here.
    deepTemplate = R"({"object": )" + deepTemplate.substr(13, deepTemplate.size() - 15) + "}";
    folder.Write("templates/deep.json", deepTemplate);
    // The template is exactly at the limit and would be accepted by itself. Under "Root" its last
    // object sits at level 257, so depth must carry on counting into a template and not start
    // again.
    std::string error =
        LoadScene(R"({"objects": [{"name": "Root", "children": [{"template": "templates/deep.json"}]}]})");
    EXPECT_NE(error.find("objects nest deeper than 256"), std::string::npos) << error.substr(0, 200);
}

TEST_F(DocumentLoaderTest, SceneFileThatIsAFolderSaysSo) {
    LogCapture log;
    engine.scenes().LoadFileAsync(folder.Root().string());
    // The load is asynchronous, so a frame has to run before its error can be in the log.
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    // An assertion that ends the test, because calling back() on an empty list is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("cannot be read: it is a folder, not a file"), std::string::npos)
        << log.Lines().back().text;
}

TEST_F(DocumentLoaderTest, TemplateThatIncludesItselfIsRejected) {
    // Each expansion brings in the same file again, so without a limit loading would not end. The
    // nesting limit is what stops it, which is why the message speaks of depth and not of a cycle.
    folder.Write("templates/loop.json",
                 R"({"object": {"name": "Loop", "children": [{"template": "templates/loop.json"}]}})");
    std::string error = LoadScene(R"({"objects": [{"template": "templates/loop.json"}]})");
    EXPECT_NE(error.find("nest deeper"), std::string::npos) << error;
}

}  // namespace
}  // namespace bw::test
