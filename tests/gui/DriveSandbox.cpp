#include "DriveSandbox.h"

#include <fcntl.h>
#include <sched.h>
#include <link.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {

// The kernel's structures as of Landlock 4 (the system headers may be older).
struct TRulesetAttr {
    uint64_t HandledFs;
    uint64_t HandledNet;
};
constexpr uint64_t AccessTruncate = 1ull << 14;  // Landlock 3
constexpr uint64_t NetBindTcp = 1ull << 0;       // Landlock 4
constexpr uint64_t NetConnectTcp = 1ull << 1;

constexpr uint64_t WriteAccess = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                                 LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                                 LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                                 LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                                 LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;

class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd()
    {
        if (fd_ >= 0) close(fd_);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool AllowBeneath(int ruleset, const std::string& path, uint64_t access, std::string& error)
{
    const TFd target(open(path.c_str(), O_PATH | O_CLOEXEC));
    if (target.get() < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    landlock_path_beneath_attr rule{};
    rule.allowed_access = access;
    rule.parent_fd = target.get();
    if (syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) != 0) {
        error = "cannot allow " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The loader named in the program's own header: a started program needs it.
std::string ProgramLoader()
{
    std::string loader;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_INTERP)
                    *static_cast<std::string*>(data) =
                        reinterpret_cast<const char*>(info->dlpi_addr + info->dlpi_phdr[i].p_vaddr);
            return 1;  // the first object is the program
        },
        &loader);
    return loader;
}

bool WriteProcFile(const char* name, const std::string& text)
{
    std::ofstream out(name);
    out << text;
    out.flush();
    return out.good();
}

}  // namespace

bool EnterOwnNetwork(std::string& error)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) {
        error = std::string("no network namespace of its own: ") + std::strerror(errno);
        return false;
    }
    // The same user and group inside, so files and the display are the user's.
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1")) {
        error = "cannot map the user into its namespace";
        return false;
    }
    return true;
}

int LandlockVersion()
{
    const long version = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return version > 0 ? static_cast<int>(version) : 0;
}

bool LandlockRefusesTcp() { return LandlockVersion() >= 4; }

bool EnterSandbox(const std::string& folder, const std::vector<std::string>& programs, std::string& error)
{
    const int version = LandlockVersion();
    if (version == 0) {
        error = "the kernel has no Landlock (Linux 5.13 or later with Landlock enabled)";
        return false;
    }
    uint64_t write = WriteAccess;
    if (version >= 2) write |= LANDLOCK_ACCESS_FS_REFER;
    if (version >= 3) write |= AccessTruncate;
    TRulesetAttr attr{write | LANDLOCK_ACCESS_FS_EXECUTE, version >= 4 ? NetBindTcp | NetConnectTcp : 0};
    const size_t size = version >= 4 ? sizeof(attr) : sizeof(attr.HandledFs);
    const TFd ruleset(static_cast<int>(syscall(SYS_landlock_create_ruleset, &attr, size, 0)));
    if (ruleset.get() < 0) {
        error = std::string("cannot make the Landlock rules: ") + std::strerror(errno);
        return false;
    }
    const uint64_t fileWrite = LANDLOCK_ACCESS_FS_WRITE_FILE | (version >= 3 ? AccessTruncate : 0);
    if (!AllowBeneath(ruleset.get(), folder, write, error) || !AllowBeneath(ruleset.get(), "/dev/null", fileWrite, error))
        return false;
    if (!programs.empty()) {
        std::vector<std::string> runnable = programs;
        runnable.push_back(ProgramLoader());
        for (const std::string& p : runnable)
            if (!p.empty() && !AllowBeneath(ruleset.get(), p, LANDLOCK_ACCESS_FS_EXECUTE, error)) return false;
    }
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || syscall(SYS_landlock_restrict_self, ruleset.get(), 0) != 0) {
        error = std::string("cannot lay the Landlock rules: ") + std::strerror(errno);
        return false;
    }
    return true;
}
