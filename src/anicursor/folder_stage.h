#pragma once
// Files and links written into one open folder without ever following a
// link: each new entry first goes to a temporary name beside its final one,
// and only commit() renames them all into place, so a failure part way
// (a full disk) leaves the folder's old entries as they were and no
// temporary behind. Every name is taken relative to the folder's descriptor,
// so a link swapped in for a folder on the way cannot redirect a write.
#include <string>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::anicursor {

// The folder `name` in the open folder `parentFd`, opened without following a
// link (O_NOFOLLOW | O_DIRECTORY). A folder that is missing is made with
// `newMode` when `create` is set; an existing one keeps its mode but must
// belong to this process's user. `shownAs` names it in messages. The
// descriptor is >= 0 on success; `created` tells whether it was made here.
struct OpenedFolder {
    int fd = -1;
    bool created = false;
};
iconfile::Result<OpenedFolder> OpenOwnFolder(int parentFd, const std::string& name, const std::string& shownAs,
                                             unsigned newMode);

class FolderStage {
public:
    // `folderFd` stays owned by the caller; `shownAs` names the folder in messages.
    FolderStage(int folderFd, std::string shownAs);
    ~FolderStage();  // removes whatever was staged and not committed
    FolderStage(const FolderStage&) = delete;
    FolderStage& operator=(const FolderStage&) = delete;

    // A regular file `name` with `mode` whatever the umask; a folder of that
    // name is refused.
    iconfile::Status addFile(const std::string& name, iconfile::ByteSpan bytes, unsigned mode);
    // A symbolic link `name` -> `target`; a folder of that name is refused.
    iconfile::Status addLink(const std::string& name, const std::string& target);
    // Renames every staged entry over its name, in the order added; a link or
    // file already there is replaced, never followed.
    iconfile::Status commit();
    // Removes every staged entry.
    void discard();

private:
    struct Staged {
        std::string temp;
        std::string name;
    };
    iconfile::Status refuseFolder(const std::string& name) const;

    int fd_;
    std::string shownAs_;
    std::vector<Staged> staged_;
};

}  // namespace gw::anicursor
