#pragma once

#include <string>
#include <vector>

namespace engine {

// Files of the asset tree and of the writable folder. A relative name is looked up in the asset root first,
// then under each search path in the order they were appended.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return m_assetRoot; }

    void addSearchPath(const std::string& path);  // appended, relative to the asset root (or absolute)
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    void setSearchPaths(const std::vector<std::string>& paths) { m_searchPaths = paths; }

    // The full path of the first match, or "" when the file exists nowhere.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Whole file as text; a missing file reads as empty.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // Replaces the file as a whole: written beside it under a temporary name, then renamed over it, so a
    // crash mid-write leaves the old contents, never half a file.
    bool writeStringToFile(const std::string& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Removes the temporary files that writes of fullPath by processes no longer running left behind (a
    // write killed before its rename); returns how many went.
    int removeStaleTemporaries(const std::string& fullPath) const;
    // Moves a file that cannot be used out of the way, its bytes unchanged, under the first free name
    // fullPath + ".damaged-N" (N from 1). The new path, or "" (with why) when it could not be moved.
    std::string keepAside(const std::string& fullPath, std::string& why) const;

    // Always ends with a separator; created on first use. The host program chooses it (a relative one is
    // taken from the working folder at the time it is set); until then a fixed folder under /tmp serves.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

private:
    std::string m_assetRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

}  // namespace engine
