#pragma once
// A folder whose disk can be made full, for saves that meet a full disk.
// Root, who may mount, gets a small tmpfs of its own there, which a filler
// file takes up to the last byte while the disk is full; anyone else (or a
// test that asks for it) gets the plain folder under a file-size limit of
// 0 bytes (RLIMIT_FSIZE, SIGXFSZ ignored), so that no file can grow.
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TFullDisk {
public:
    enum class TKind { Tmpfs, FileSizeLimit };

    // Folder ends with "/"; it is made when missing.
    explicit TFullDisk(const std::string& folder, TKind wanted = TKind::Tmpfs) : folder_(folder)
    {
        std::filesystem::create_directories(folder_);
        mounted_ = wanted == TKind::Tmpfs && geteuid() == 0 &&
                   mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0;
    }
    ~TFullDisk()
    {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

    const std::string& Folder() const { return folder_; }
    TKind Kind() const { return mounted_ ? TKind::Tmpfs : TKind::FileSizeLimit; }
    // The file that fills the tmpfs (it is not there in between).
    std::string FillerName() const { return "filler"; }

    // Runs Action with no room for one byte more.
    void WhileFull(const std::function<void()>& action)
    {
        if (mounted_) {
            Fill();
            const TUndo undo{[this] { std::filesystem::remove(folder_ + FillerName()); }};
            action();
            return;
        }
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
        const TUndo undo{[&] {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldHandler);
        }};
        action();
    }

private:
    struct TUndo {
        std::function<void()> Undo;
        ~TUndo() { Undo(); }
    };

    // Large writes first, then single bytes, until the disk refuses.
    void Fill() const
    {
        const int fd = open((folder_ + FillerName()).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        const std::vector<char> block(65536, 'x');
        for (const size_t size : {size_t{65536}, size_t{4096}, size_t{1}})
            while (write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        close(fd);
    }

    std::string folder_;
    bool mounted_ = false;
};
