#pragma once

namespace mog::test {

// Which fsync calls fail, with EIO, as a failing disk's would.
enum class FailingSync { None, Files, Folders };

// While it lives, the test program's fsync fails on the files or on the folders, so that a
// save can be made to fail before its rename or after it. The program's own fsync stands in
// for the C library's and hands every other call on to it.
class SyncFault {
public:
    explicit SyncFault(FailingSync failing);
    ~SyncFault();
    SyncFault(const SyncFault&) = delete;
    SyncFault& operator=(const SyncFault&) = delete;
};

} // namespace mog::test
