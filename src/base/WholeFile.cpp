#include "base/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/Exceptions.h"
#include "base/TextHelpers.h"

namespace fs = std::filesystem;

namespace {

struct TSaveTarget {
    fs::path Target;  // the file replaced: a link's target
    fs::path Part;    // the file written: the sibling, or the target itself
    bool Existed = false;
    int Refused = 0;  // errno when the file may not be written
    bool InPlace() const { return Part == Target; }
};

fs::path SiblingOf(const fs::path& target)
{
    return target.parent_path() /
           ("." + target.stem().string() + ".saving" + std::to_string(getpid()) + target.extension().string());
}

TSaveTarget Refused(int error)
{
    TSaveTarget s;
    s.Refused = error;
    return s;
}

TSaveTarget Prepare(const std::string& fileName)
{
    TSaveTarget s;
    std::error_code ec;
    s.Target = fs::absolute(fileName, ec);
    if (ec) return Refused(ec.value());
    if (fs::is_symlink(fs::symlink_status(s.Target, ec))) {
        const fs::path link = s.Target;
        s.Target = fs::canonical(link, ec);
        if (ec) {
            // A link to no file: the file it names is made, as a plain write would.
            s.Target = link.parent_path() / fs::read_symlink(link, ec);
            if (ec || fs::is_symlink(fs::symlink_status(s.Target, ec))) return Refused(ELOOP);
        }
    }
    const fs::file_status status = fs::status(s.Target, ec);
    if (fs::is_directory(status)) return Refused(EISDIR);
    s.Existed = fs::exists(status);
    // Renaming over a file the user made read-only would replace it anyway.
    if (s.Existed && access(s.Target.c_str(), W_OK) != 0) return Refused(errno);
    if (access(s.Target.parent_path().c_str(), W_OK) != 0) {
        if (!s.Existed) return Refused(errno);
        s.Part = s.Target;
        return s;
    }
    s.Part = SiblingOf(s.Target);
    fs::remove(s.Part, ec);  // left by a save that broke off
    return s;
}

void Discard(const TSaveTarget& s)
{
    std::error_code ec;
    if (!s.InPlace()) fs::remove(s.Part, ec);
}

// Puts the complete sibling in the target's place: 0, or the errno.
int Commit(const TSaveTarget& s)
{
    if (s.InPlace()) return 0;
    std::error_code ec;
    if (s.Existed) fs::permissions(s.Part, fs::status(s.Target, ec).permissions(), ec);
    if (std::rename(s.Part.c_str(), s.Target.c_str()) == 0) return 0;
    const int error = errno;
    Discard(s);
    return error;
}

// 0, or the errno of the first write that failed.
int WriteAll(int fd, std::string_view data)
{
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<size_t>(n);
    }
    return 0;
}

struct TOutcome {
    TWholeFileResult Result;
    int Error;
};

TOutcome Save(const std::string& fileName, std::string_view data)
{
    const TSaveTarget s = Prepare(fileName);
    if (s.Refused) return {TWholeFileResult::CannotCreate, s.Refused};
    // A link or file that appeared at the sibling's name is not written through.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (s.InPlace() ? 0 : O_EXCL | O_NOFOLLOW);
    const int fd = open(s.Part.c_str(), flags, 0666);
    if (fd < 0) return {TWholeFileResult::CannotCreate, errno};
    int error = WriteAll(fd, data);
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) error = Commit(s);
    if (error == 0) return {TWholeFileResult::Written, 0};
    Discard(s);
    return {TWholeFileResult::WriteFailed, error};
}

[[noreturn]] void Raise(const char* what, const std::string& fileName, int error)
{
    throw EInOutError(std::string(what) + " \"" + fileName + "\": " + std::strerror(error));
}

}  // namespace

TWholeFileResult WriteWholeFile(const std::string& fileName, std::string_view data)
{
    return Save(fileName, data).Result;
}

void SaveWholeFile(const std::string& fileName, std::string_view data)
{
    const TOutcome done = Save(fileName, data);
    if (done.Result == TWholeFileResult::CannotCreate) Raise("Cannot create file", fileName, done.Error);
    if (done.Result == TWholeFileResult::WriteFailed) Raise("Cannot write file", fileName, done.Error);
}

bool SaveFileThrough(const std::string& fileName, const TFileWriter& write)
{
    const TSaveTarget s = Prepare(fileName);
    if (s.Refused) Raise("Cannot create file", fileName, s.Refused);
    try {
        write(s.Part.string());
    } catch (Exception& e) {
        Discard(s);
        e.Message = ReplaceAll(e.Message, s.Part.string(), fileName);
        throw;
    } catch (...) {
        Discard(s);
        throw;
    }
    std::error_code ec;
    if (!fs::exists(s.Part, ec)) return false;
    if (const int error = Commit(s)) Raise("Cannot write file", fileName, error);
    return true;
}
