// Checked writes over a C stream: errno gives the reason of each failure.
#include "engine/base/output_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

// Carries one file from open to close and keeps the reason of its first failure. A null file_
// makes write, flush and close return false, and fail() brings that about by closing the stream,
// so calls after a failure do nothing. writeWholeFile runs the whole sequence and hands the
// message to its caller.
std::string systemReason(int error) { return std::generic_category().message(error); }

}  // namespace

OutputFile::OutputFile(std::string what, std::string path) : what_(std::move(what)), path_(std::move(path)) {
    if (path_.empty()) {
        fail("no file name");
        return;
    }
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    std::error_code made;
    // A bare name such as a.txt has no parent, so no folder is made and the error code stays
    // clear.
    if (!parent.empty()) std::filesystem::create_directories(parent, made);
    if (made) {
        fail("its folder could not be made: " + made.message());
        return;
    }
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_) fail(systemReason(errno));
}

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
}

bool OutputFile::write(std::string_view bytes) {
    if (!file_) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size()) return true;
    return fail(systemReason(errno));
}

bool OutputFile::flush() {
    if (!file_) return false;
    return std::fflush(file_) == 0 || fail(systemReason(errno));
}

bool OutputFile::close() {
    if (!flush()) return false;  // a failed file is closed already
    std::FILE* file = file_;
    // Cleared before the close, so neither fail() nor the destructor closes the same stream twice.
    file_ = nullptr;
    // The close is checked too: some file systems report a lost write only here.
    return std::fclose(file) == 0 || fail(systemReason(errno));
}

bool OutputFile::fail(const std::string& why) {
    // The first reason stays. The caller built its errno text before this call, so the fclose
    // below cannot change it.
    if (error_.empty()) error_ = "cannot write " + what_ + (path_.empty() ? "" : " to " + path_) + ": " + why;
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    return false;
}

bool writeWholeFile(const std::string& what, const std::string& path, std::string_view text, std::string& error) {
    OutputFile file(what, path);
    if (file.write(text) && file.close()) return true;
    error = file.error();
    return false;
}

}  // namespace eng
