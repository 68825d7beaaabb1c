/*
 * Provides a private folder for the current user and writes whole files into it. UserTempFolder
 * finds a base folder, makes the user's folder below it and checks it on every call;
 * ReplaceTempFile takes a full path, removes what has that name and creates the file anew. System
 * errors are raised as EInOutError with the system's text.
 */
#include "base/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/Exceptions.h"

namespace {

std::string BaseFolder()
{
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char* value = std::getenv(name);
        struct stat st {};
        // Relative values and those that name no existing folder are passed over.
        if (value && value[0] == '/' && stat(value, &st) == 0 && S_ISDIR(st.st_mode)) return value;
    }
    return "/tmp";
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw EInOutError(what + " \"" + path + "\": " + std::strerror(error));
}

}  // namespace

std::string UserTempFolder()
{
    std::string folder = BaseFolder();
    if (folder.back() != '/') folder += '/';
    folder += "viron-" + std::to_string(geteuid());
    // EEXIST is the normal case after the first call; the checks below then decide about the
    // folder.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("Cannot make the temporary folder", folder, errno);
    struct stat st {};
    // lstat looks at a link itself, so a link to a folder fails the S_ISDIR test.
    if (lstat(folder.c_str(), &st) != 0) Fail("Cannot use the temporary folder", folder, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        throw EInOutError("Cannot use the temporary folder \"" + folder + "\": it is not a folder of this user");
    // An existing folder of mode 0755 has 055 left under the mask and is narrowed to 0700.
    if ((st.st_mode & 077) != 0 && chmod(folder.c_str(), 0700) != 0)
        Fail("Cannot make the temporary folder private", folder, errno);
    return folder + "/";
}

void ReplaceTempFile(const std::string& fileName, const std::string& content)
{
    if (unlink(fileName.c_str()) != 0 && errno != ENOENT) Fail("Cannot replace file", fileName, errno);
    // O_EXCL: a file or link that appeared meanwhile is not written through.
    const int fd = open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) Fail("Cannot write file", fileName, errno);
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // close may change errno, so the number is kept first. A write of 0 bytes sets none
            // and is reported as EIO.
            const int error = n < 0 ? errno : EIO;
            close(fd);
            Fail("Cannot write file", fileName, error);
        }
        // write may take only part of the data; the next round goes on behind it.
        done += static_cast<size_t>(n);
    }
    // Some file systems report a failed write only at close.
    if (close(fd) != 0) Fail("Cannot write file", fileName, errno);
}
