// The resource store: file kinds, native sprite sizes, sharing and caching.
#include "engine/resources/resource_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/sprite_size.h"
#include "tests/engine/resources/resources_fixture.h"

namespace eng::resources_test {
namespace {

namespace fs = std::filesystem;

// Checks how the resource store finds files by kind and extensionless path, reads native sprite
// sizes, and remembers hits as well as misses. The size, slice and density readers are also called
// directly on text or bytes, without the store. The store is a single shared instance, so each
// fixture level adjusts its root: ResourcesTest points it at the test assets, ScratchStoreTest
// moves it on to a temporary folder, and teardown restores the root that was set before.
class ResourceStoreTest : public ResourcesTest {
protected:
    ResourceStore& store = ResourceStore::instance();
};

// A scratch asset folder, removed afterwards, for files a test writes itself.
class ScratchStoreTest : public ResourceStoreTest {
protected:
    // The base set-up has to come first: it saves the current root for TearDown and then sets the
    // asset root. Run last, it would save the scratch folder as the root to restore and point the
    // store back at the assets.
    void SetUp() override {
        ResourceStoreTest::SetUp();
        // The test's name is part of the folder name, so differently named tests do not write into
        // each other's files.
        dir_ = fs::temp_directory_path() /
               ("res-store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since a stale file would turn an
        // expected miss into a hit.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        store.setRoot(dir_.string());
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ResourceStoreTest::TearDown();
    }
    // Writes a file below the scratch folder, making its parent folders first, so
    // "Sprites/Test/Square.svg" works in an empty folder. The temporary stream closes at the end
    // of its statement, so the content is on file before the store is asked for it.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((dir_ / file).parent_path());
        std::ofstream(dir_ / file) << text;
    }
    fs::path dir_;
};

struct SpriteCase {
    const char* path;
    Sprite::Format format;
    Vec2 size;
};

class SpriteFileTest : public ResourceStoreTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteFileTest, HasItsNativeSize) {
    SpritePtr sprite = store.sprite(GetParam().path);
    ASSERT_NE(sprite, nullptr);
    // The sprite keeps the path it was asked for, without the extension that was found.
    EXPECT_EQ(sprite->resourcePath(), GetParam().path);
    EXPECT_EQ(sprite->format(), GetParam().format);
    EXPECT_EQ(sprite->nativeSize(), GetParam().size);
    EXPECT_TRUE(log_.empty());
}

// The 32.5 height shows that a fractional size must come through unrounded.
INSTANTIATE_TEST_SUITE_P(Fixtures, SpriteFileTest,
                         ::testing::Values(SpriteCase{"Sprites/Test/Square", Sprite::Format::Svg, {120, 80}},
                                           SpriteCase{"Sprites/Test/Pixels", Sprite::Format::Svg, {64, 32.5f}},
                                           SpriteCase{"Sprites/Test/BoxOnly", Sprite::Format::Svg, {300, 150}},
                                           SpriteCase{"Sprites/Test/Dot", Sprite::Format::Png, {3, 5}}));

// An empty size means the text must yield no usable size.
struct SvgCase {
    const char* text;
    std::optional<Vec2> size;
};

class SvgSizeTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeTest, ReadsTheRootElement) { EXPECT_EQ(svgNativeSize(GetParam().text), GetParam().size); }

// A side missing or given in a relative unit comes from the viewBox. With both sides relative, the
// box is used as it is; with one usable side the other keeps the box's proportions: width 80 with
// a 40 x 30 box gives height 80 * 30 / 40 = 60, and height 15 gives width 15 * 40 / 30 = 20. The
// limit applies to derived sides too: height 10 with a box of 1e30 x 1e-30 would need a width of
// 1e61. A side of exactly 100000 is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, SvgSizeTest,
    ::testing::Values(SvgCase{R"(<svg width="10" height="20"/>)", Vec2{10, 20}},
                      SvgCase{R"(<svg height = '7px' width='3.5 px'>)", Vec2{3.5f, 7}},
                      SvgCase{R"(<svg width="50%" height="1em" viewBox="0,0,40,30">)", Vec2{40, 30}},
                      SvgCase{R"(<svg width="80" viewBox="0 0 40 30">)", Vec2{80, 60}},
                      SvgCase{R"(<svg height="15" viewBox="5 5 40 30">)", Vec2{20, 15}},
                      SvgCase{R"(<svg stroke-width="4" viewBox="0 0 8 9">)", Vec2{8, 9}},
                      SvgCase{R"(<svgfoo width="1" height="1"/><svg width="2" height="3">)", Vec2{2, 3}},
                      SvgCase{R"(<svg width="10mm" height="5mm">)", std::nullopt},
                      SvgCase{R"(<svg width="0" height="0" viewBox="0 0 0 4">)", std::nullopt},
                      SvgCase{R"(<svg width="10" height="20")", std::nullopt},
                      SvgCase{"not an svg", std::nullopt},
                      // NaN, infinite and oversized sides are no usable size.
                      SvgCase{R"(<svg width="nan" height="10">)", std::nullopt},
                      SvgCase{R"(<svg width="inf" height="infinity">)", std::nullopt},
                      SvgCase{R"(<svg viewBox="0 0 nan 4">)", std::nullopt},
                      SvgCase{R"(<svg width="1e39" height="1">)", std::nullopt},
                      SvgCase{R"(<svg width="200000" height="1">)", std::nullopt},
                      SvgCase{R"(<svg width="1e30" viewBox="0 0 1 1e-30">)", std::nullopt},
                      SvgCase{R"(<svg height="10" viewBox="0 0 1e30 1e-30">)", std::nullopt},
                      SvgCase{R"(<svg width="100000" height="100000">)", Vec2{100000, 100000}}));

// A single number applies to all four borders. SpriteSlice is filled as left, bottom, right, top,
// so the text "1 2 3 4" becomes {4, 3, 2, 1}. Opposite borders may use up the whole side but no
// more: 50 + 50 across and 50 + 30 down exactly fill 100 x 80, while 60 + 41 = 101 is too wide and
// 41 + 41 = 82 too tall.
TEST(SvgSlice, OneOrFourBordersInCssOrderThatFitTheSprite) {
    struct Case {
        const char* text;
        std::optional<SpriteSlice> slice;
        // Tells a missing attribute from a bad one, as both give no slice.
        bool error;
    };
    const Case cases[] = {
        {R"(<svg width="100" height="80">)", std::nullopt, false},
        {R"(<svg width="100" height="80" data-slice="20">)", SpriteSlice{20, 20, 20, 20}, false},
        // top, right, bottom, left
        {R"(<svg width="100" height="80" data-slice=" 1 2  3 4 ">)", SpriteSlice{4, 3, 2, 1}, false},
        {R"(<svg width="100" height="80" data-slice="50 50 30 50">)", SpriteSlice{50, 30, 50, 50}, false},
        {R"(<svg width="100" height="80" data-slice="1 2 3">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="1 2 3 4 5">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="-1">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="wide">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="nan">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="10 60 10 41">)", std::nullopt, true},
        {R"(<svg width="100" height="80" data-slice="41">)", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // The size is passed in separately and has to agree with the 100 x 80 written in each
        // case.
        SliceReading reading = svgSlice(c.text, {100, 80});
        EXPECT_EQ(!reading.error.empty(), c.error) << c.text << ": " << reading.error;
        // An assertion, because the lines below dereference both slices; after it, an empty
        // expected slice means the reading is empty too.
        ASSERT_EQ(reading.slice.has_value(), c.slice.has_value()) << c.text;
        if (!c.slice) continue;
        EXPECT_EQ(reading.slice->left, c.slice->left) << c.text;
        EXPECT_EQ(reading.slice->bottom, c.slice->bottom) << c.text;
        EXPECT_EQ(reading.slice->right, c.slice->right) << c.text;
        EXPECT_EQ(reading.slice->top, c.slice->top) << c.text;
    }
}

// Zero is refused and 1 accepted. Spaces around the number are allowed, a second number is not. As
// with slices, an absent attribute gives neither a value nor an error.
TEST(SvgDensity, ANumberAboveZeroAndAtMostOne) {
    struct Case {
        const char* text;
        std::optional<float> density;
        bool error;
    };
    const Case cases[] = {
        {R"(<svg width="10" height="10">)", std::nullopt, false},
        {R"(<svg width="10" height="10" data-density="0.5">)", 0.5f, false},
        {R"(<svg data-density=" 1 " width="10" height="10">)", 1.0f, false},
        {R"(<svg width="10" height="10" data-density="0">)", std::nullopt, true},
        {R"(<svg width="10" height="10" data-density="1.5">)", std::nullopt, true},
        {R"(<svg width="10" height="10" data-density="-0.5">)", std::nullopt, true},
        {R"(<svg width="10" height="10" data-density="half">)", std::nullopt, true},
        {R"(<svg width="10" height="10" data-density="0.5 0.5">)", std::nullopt, true},
        {R"(<svg width="10" height="10" data-density="nan">)", std::nullopt, true},
    };
    for (const Case& c : cases) {
        DensityReading reading = svgDensity(c.text);
        EXPECT_EQ(!reading.error.empty(), c.error) << c.text << ": " << reading.error;
        // Comparing the optionals covers both the value and its absence; 0.5 and 1 are exact as
        // floats, so no tolerance is needed.
        EXPECT_EQ(reading.density, c.density) << c.text;
    }
}

TEST(PngSize, NeedsTheSignatureAndAnIhdrChunk) {
    // The length is given because the header contains zero bytes, at the first of which a plain C
    // string would end. The 24 bytes run from the signature to the end of the height, which is the
    // least the reader needs.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x00\0\0\0\x02", 24);
    EXPECT_EQ(pngNativeSize(header), (Vec2{256, 2}));
    // One byte short cuts into the height, so no size may be given.
    EXPECT_EQ(pngNativeSize(header.substr(0, 23)), std::nullopt);
    std::string wrongChunk = header;
    // The chunk name starts at byte 12, after the 8-byte signature and the 4-byte chunk length.
    wrongChunk.replace(12, 4, "IDAT");
    EXPECT_EQ(pngNativeSize(wrongChunk), std::nullopt);
    // Replaces six bytes with six others, so the length and the IHDR part stay valid and only the
    // signature is wrong.
    EXPECT_EQ(pngNativeSize("GIF89a" + header.substr(6)), std::nullopt);
}

TEST_F(ResourceStoreTest, SameSpritePathGivesTheSamePointer) {
    EXPECT_EQ(store.sprite("Sprites/Test/Square"), store.sprite("Sprites/Test/Square"));
    EXPECT_NE(store.sprite("Sprites/Test/Square"), store.sprite("Sprites/Test/Door"));
}

TEST_F(ResourceStoreTest, KindsMapToTheirExtensions) {
    EXPECT_EQ(store.soundFile("AudioAsstes/Ding"), std::string(TEST_FIXTURES) + "/AudioAsstes/Ding.wav");
    EXPECT_EQ(store.filePath(ResourceKind::Json, "ItemResult"), std::string(TEST_FIXTURES) + "/ItemResult.json");
    // A path names a file of its kind only.
    EXPECT_EQ(store.sprite("ItemResult"), nullptr);
    // The asset exists as a sprite, yet asking for it as another kind must not find it.
    EXPECT_EQ(store.json("Sprites/Test/Square"), nullptr);
    EXPECT_EQ(store.soundFile("Sprites/Test/Square"), std::nullopt);
}

TEST_F(ResourceStoreTest, JsonFileIsParsedOnceAndNamedForMessages) {
    JsonFilePtr file = store.json("ItemResult");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->name, "ItemResult.json");
    EXPECT_TRUE(file->error.empty());
    EXPECT_EQ(file->value["name"], "ItemResult");
    // The same pointer again, so the second request did not parse the file anew.
    EXPECT_EQ(store.json("ItemResult"), file);

    // A file that exists but does not parse gives an object with its error set, unlike a missing
    // file, which gives null.
    JsonFilePtr broken = store.json("UIPanel/Broken/Malformed");
    ASSERT_NE(broken, nullptr);
    // rfind with position 0 tests for a prefix, leaving out the rest of the parser's message.
    EXPECT_EQ(broken->error.rfind("malformed JSON: parse error at line 1", 0), 0u) << broken->error;
}

// Covers a missing file, an empty path, an empty segment, parent steps, an absolute path and
// backslashes. "Sprites/Test/../Test/Square" would lead to an existing asset inside the root and
// is still refused, so the check concerns the form of the path and not just where it ends up.
TEST_F(ResourceStoreTest, MissingOrEscapingPathsAnswerNoneWithoutALogLine) {
    for (const char* path : {"Sprites/Test/Nowhere", "", "Sprites//Square", "../fixtures/Sprites/Test/Square",
                             "Sprites/Test/../Test/Square", "/etc/hostname", "Sprites\\Test\\Square"}) {
        EXPECT_EQ(store.sprite(path), nullptr) << path;
        EXPECT_EQ(store.json(path), nullptr) << path;
        EXPECT_EQ(store.soundFile(path), std::nullopt) << path;
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(ScratchStoreTest, MissesAreCachedUntilCleared) {
    // These first requests put the misses in the cache, before the files exist.
    EXPECT_EQ(store.sprite("Late"), nullptr);
    EXPECT_EQ(store.json("Late"), nullptr);
    write("Late.svg", R"(<svg width="4" height="2"/>)");
    write("Late.json", R"({"name": "Late"})");
    // The second ask is answered from the cache: the new files are not seen.
    EXPECT_EQ(store.sprite("Late"), nullptr);
    EXPECT_EQ(store.json("Late"), nullptr);

    // Forgets the remembered misses, so the next requests look at the disk again.
    store.clear();
    ASSERT_NE(store.sprite("Late"), nullptr);
    EXPECT_EQ(store.sprite("Late")->nativeSize(), (Vec2{4, 2}));
    EXPECT_NE(store.json("Late"), nullptr);
    EXPECT_TRUE(log_.empty());
}

// With both files present, svg wins over png and wav over ogg. Pop exists only as ogg, which shows
// that the later extension is still tried.
TEST_F(ScratchStoreTest, PrefersTheFirstExtensionOfAKind) {
    write("Both.svg", R"(<svg width="1" height="1"/>)");
    write("Both.png", "not read");
    write("Pop.ogg", "OggS");
    write("Ding.wav", "RIFF");
    write("Ding.ogg", "OggS");
    EXPECT_EQ(store.sprite("Both")->format(), Sprite::Format::Svg);
    EXPECT_EQ(store.soundFile("Pop"), (dir_ / "Pop.ogg").string());
    EXPECT_EQ(store.soundFile("Ding"), (dir_ / "Ding.wav").string());
}

TEST_F(ScratchStoreTest, UnreadableSizeWarnsAndGivesAnEmptySizedSprite) {
    write("Odd.svg", R"(<svg width="2cm" height="1cm"/>)");
    SpritePtr sprite = store.sprite("Odd");
    // An unreadable size does not count as a missing sprite: the caller gets an object of size 0 x
    // 0 and a warning names the file.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->nativeSize(), (Vec2{0, 0}));
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings().front().find("Odd.svg: no native size"), std::string::npos);
}

TEST_F(ScratchStoreTest, SettingTheRootForgetsEarlierAnswers) {
    // The scratch folder gets a sprite at a path that also exists in the test assets, so an answer
    // kept from the other root would show up as the wrong size.
    write("Sprites/Test/Square.svg", R"(<svg width="9" height="9"/>)");
    store.setRoot(TEST_FIXTURES);
    SpritePtr fixture = store.sprite("Sprites/Test/Square");
    store.setRoot(dir_.string());
    SpritePtr scratch = store.sprite("Sprites/Test/Square");
    ASSERT_NE(scratch, nullptr);
    EXPECT_NE(scratch, fixture);
    EXPECT_EQ(scratch->nativeSize(), (Vec2{9, 9}));
}

}  // namespace
}  // namespace eng::resources_test
