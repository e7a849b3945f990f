// OutputFile: what is written arrives whole, and every way a write can be lost (a full disk, a
// folder that cannot be made) is an error that names the file and the reason.
#include "engine/base/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng::testing {
namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OutputFileTest, WritesEveryByteIntoNewFolders) {
    std::string folder = ::testing::TempDir() + "output_file_test";
    std::filesystem::remove_all(folder);
    std::string path = folder + "/new/folders/stream.jsonl";
    OutputFile file("the event stream", path);
    EXPECT_TRUE(file.write("one\n") && file.flush() && file.write("two\n") && file.close()) << file.error();
    EXPECT_TRUE(file.ok());
    EXPECT_EQ(contentsOf(path), "one\ntwo\n");
    std::string error;
    EXPECT_TRUE(writeWholeFile("the frame statistics", path, "[]\n", error)) << error;
    EXPECT_EQ(contentsOf(path), "[]\n") << "written anew, not appended";
}

TEST(OutputFileTest, ALostWriteIsAnErrorNamingTheFileAndTheReason) {
    std::string blocker = ::testing::TempDir() + "output_file_blocker";
    std::ofstream(blocker) << "a file where a folder should be";
    struct Case {
        const char* what;
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        // A full disk takes the bytes into the buffer and loses them at the flush.
        {"a full disk", "/dev/full", "cannot write the recording to /dev/full: No space left on device"},
        {"a file in the way of the folder", blocker + "/rec.jsonl",
         "cannot write the recording to " + blocker + "/rec.jsonl: its folder could not be made: "},
        {"no file name", "", "cannot write the recording: no file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OutputFile file("the recording", c.path);
        file.write("{\"seed\": 1}\n");
        EXPECT_FALSE(file.close());
        EXPECT_FALSE(file.ok());
        EXPECT_EQ(file.error().substr(0, c.error.size()), c.error);
        EXPECT_FALSE(file.write("more\n")) << "a failed file takes nothing more";
        EXPECT_FALSE(file.close()) << "and stays failed";
        std::string error;
        EXPECT_FALSE(writeWholeFile("the recording", c.path, "[]\n", error));
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
    std::filesystem::remove(blocker);
}

}  // namespace
}  // namespace eng::testing
