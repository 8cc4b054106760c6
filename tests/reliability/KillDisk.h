#pragma once

#include <filesystem>
#include <string>

/// A small file system of its own mounted over a folder, which can be filled to the last byte or made read-only, as
/// a full or failing disk would be. Needs the right to mount (root); unmounted again at the end.
class KillDisk {
public:
    explicit KillDisk(std::filesystem::path folder, size_t bytes = 4 << 20);
    ~KillDisk();
    KillDisk(const KillDisk&) = delete;
    KillDisk& operator=(const KillDisk&) = delete;

    /// Empty when mounted; else why it could not be, for the test to fail with.
    const std::string& Problem() const { return problem_; }

    /// Takes every free byte with a file of its own.
    void Fill();
    /// Gives them back.
    void Free();
    void MakeReadOnly();
    void MakeWritable();

private:
    void Remount(unsigned long flags);

    std::filesystem::path folder_;
    std::filesystem::path filler_;
    std::string problem_;
    bool mounted_ = false;
};
