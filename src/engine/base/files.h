// Whole files, by their paths on the device. Everything the game writes goes through here, so that
// a kill at any moment leaves each path with what it held or with all of its new bytes. Errors are
// Failures in the system's words, read before any other call can change them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace marrowfen {

// The system's words for the call that has just failed. Read it at once, before any other call.
std::string SystemError();

// An open file, closed however the work on it ends.
class OpenFile {
public:
    explicit OpenFile(int descriptor = -1) : _descriptor(descriptor) {}
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    bool IsOpen() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }
    // Closes it now; fails, naming `path`, when what was written cannot be kept.
    void Close(const std::string& path);

private:
    int _descriptor;
};

// Its very bytes; none when it cannot be opened or is no regular file, a pipe say, which is never
// waited on.
std::optional<std::string> TryReadFile(const std::string& path);

// The rest of an open file's bytes; fails, naming `path`, when they cannot be read.
std::string ReadAll(const OpenFile& file, const std::string& path);
// Every byte, or fails naming `path`.
void WriteAll(const OpenFile& file, std::string_view bytes, const std::string& path);

// Whether `bytes` more in a file of `folder` still leave `keptFree` bytes free on its disk, as one
// who is not root sees it. True when the disk cannot be asked, as nothing is known then.
bool LeavesRoom(const std::filesystem::path& folder, uintmax_t bytes, uintmax_t keptFree);

// A folder's own list of names on the disk, so that a rename in it survives a power cut.
void SyncFolder(const std::filesystem::path& folder);

// The bytes, on the disk, in a new hidden file beside `path` that no one else uses; gives its
// name. Fails, and leaves nothing behind, when they cannot all be written.
std::filesystem::path WriteHiddenFile(const std::filesystem::path& path, std::string_view bytes);
// Whether a name is a hidden file of WriteHiddenFile's for `path`, which a kill may have left.
bool IsHiddenFileOf(const std::filesystem::path& name, const std::filesystem::path& path);

// Gives `written` the name `path` in place of whatever had it, in one step, and syncs the folder.
// Fails, and takes `written` away, when it cannot.
void RenameOver(const std::filesystem::path& written, const std::filesystem::path& path);

// The bytes go to a hidden file beside it, which then takes its name, so that the path holds either
// what it held or all of the bytes. Fails when they cannot be written, and leaves nothing behind.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Gives `written` the name `path`, only if nothing at all has that name yet, not even a dangling
// link. False, with `written` left as it was, when the name is taken.
bool PlaceNewFile(const std::filesystem::path& written, const std::filesystem::path& path);

}  // namespace marrowfen
