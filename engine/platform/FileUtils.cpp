/*
 * Finds files by name under an asset root and search paths, reads them whole, and writes, removes
 * or sets aside files by full path. The readers all go through fullPathForFilename, while the
 * writing side takes the path as given. A write goes to a temporary file beside the target and is
 * then renamed; removeStaleTemporaries relies on that naming to clear what a stopped process left
 * behind. The root and search paths should be set before the first lookup by relative name.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/base/SingletonRegistry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::unique_ptr<FileUtils>& holder() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

// stat follows symbolic links, so a link to a file counts, while a folder doesn't.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string joinPath(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

// Full paths handed out are kept and used again later, so they must not depend on the working folder.
std::string absolutePath(const std::string& path) {
    // Empty stays empty, which getWritablePath needs to recognise an unset path.
    if (path.empty()) return path;
    std::error_code ec;
    std::string full = fs::absolute(path, ec).lexically_normal().string();
    return ec ? path : full;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    auto& h = holder();
    if (!h) {
        h = std::make_unique<FileUtils>();
        SingletonRegistry::add("FileUtils", &FileUtils::destroyInstance);
    }
    return h.get();
}

// Pointers from getInstance dangle after this; the next getInstance makes a new object without
// root or search paths.
void FileUtils::destroyInstance() {
    holder().reset();
}

void FileUtils::setAssetRoot(const std::string& root) {
    m_assetRoot = absolutePath(root);
}

void FileUtils::addSearchPath(const std::string& path) {
    m_searchPaths.push_back(path);
}

// The first match wins: the asset root, then the search paths in the order they were added. With
// root "/data" and search path "hd", "a.png" is tried as "/data/a.png", then "/data/hd/a.png".
// Relative search paths are joined at lookup, so they follow a later change of root.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    std::string direct = joinPath(m_assetRoot, name);
    if (isRegularFile(direct)) return direct;
    for (const auto& sp : m_searchPaths) {
        std::string base = (!sp.empty() && sp.front() == '/') ? sp : joinPath(m_assetRoot, sp);
        std::string candidate = joinPath(base, name);
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// A file that isn't found and an empty file both give "".
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return "";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // A file of known size is read in one go; anything else (a pipe, say) as a stream.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
        std::string text(static_cast<size_t>(size), '\0');
        in.seekg(0);
        in.read(text.data(), size);
        // Trims the text to the bytes really read, in case the file became shorter after its size
        // was taken.
        text.resize(static_cast<size_t>(in.gcount()));
        return text;
    }
    in.clear();
    in.seekg(0);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text = getStringFromFile(name);
    return std::vector<unsigned char>(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) const {
    static std::atomic<unsigned> counter{0};
    // The process id and the counter keep two writers of the same target apart. Being in the same
    // folder keeps the rename within one file system, where it replaces the target in one step.
    std::string temp = fullPath + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = data.data();
    size_t left = data.size();
    bool ok = true;
    // write may take only part of the data, so the loop goes on from where it stopped; an
    // interrupting signal just repeats the call.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must be on disk before the rename makes it the file, or a power cut can leave it empty.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Closed even after a failure, so the descriptor doesn't leak; an error reported here also
    // counts as a failed write.
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) ok = false;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    return ::unlink(fullPath.c_str()) == 0;
}

int FileUtils::removeStaleTemporaries(const std::string& fullPath) const {
    const fs::path target(fullPath);
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    // When the folder can't be opened, ec is set, the loop has no entries and the result is 0.
    for (const auto& entry : fs::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // The name is ".tmp-<pid>-<n>": a process still running may be writing it right now.
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 sends nothing and only tests that the process exists; EPERM means it exists but
        // belongs to someone else. Our own id is spared because another thread may be writing.
        if (pid > 0 && (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Returns the new name, or "" with the reason in why. If ".damaged-1" is taken, ".damaged-2" is
// tried, up to 9999.
std::string FileUtils::keepAside(const std::string& fullPath, std::string& why) const {
    for (int n = 1; n < 10000; ++n) {
        const std::string kept = fullPath + ".damaged-" + std::to_string(n);
        struct stat st {};
        // lstat also sees a dangling symbolic link as a taken name.
        if (::lstat(kept.c_str(), &st) == 0 || errno != ENOENT) continue;
        // link() refuses to replace an existing name, so an earlier kept file is never overwritten.
        if (::link(fullPath.c_str(), kept.c_str()) == 0) {
            if (::unlink(fullPath.c_str()) == 0) return kept;
            // The reason is stored before the clean-up below, which could change errno.
            why = std::string("cannot remove the original: ") + std::strerror(errno);
            ::unlink(kept.c_str());
            return "";
        }
        // The name was taken between the check and the link, so the next number is tried.
        if (errno == EEXIST) continue;
        // A file system without hard links: a rename onto the free name checked above.
        if (::rename(fullPath.c_str(), kept.c_str()) == 0) return kept;
        why = std::strerror(errno);
        return "";
    }
    why = "no free name";
    return "";
}

// The result ends in '/', so a file name can be appended directly. The folder is created on
// demand, and a failure to create it isn't reported.
std::string FileUtils::getWritablePath() const {
    std::string path = m_writablePath;
    if (path.empty()) path = "/tmp/sizzlewick/";
    if (path.back() != '/') path += '/';
    std::error_code ec;
    fs::create_directories(path, ec);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    m_writablePath = absolutePath(path);
}

}  // namespace engine
