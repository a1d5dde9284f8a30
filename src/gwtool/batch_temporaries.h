#pragma once
// The temporary files a batch writes beside its outputs (".NAME.tmpPID-N-N",
// see core/atomic_replace) never outlive it: SIGINT and SIGTERM stop the
// batch between two files so it removes its own, and a batch starts by
// removing those that a run killed outright left behind.
#include <filesystem>

namespace gw::gwtool {

// While it lives, SIGINT and SIGTERM only mark the batch as stopped; the
// handlers before it come back with its end.
class BatchInterrupts {
public:
    BatchInterrupts();
    ~BatchInterrupts();
    BatchInterrupts(const BatchInterrupts&) = delete;
    BatchInterrupts& operator=(const BatchInterrupts&) = delete;

    bool stopped() const;
    // Ends the program as the signal that stopped the batch asks (its default action).
    [[noreturn]] void endAsSignalled() const;
};

// Removes from `folder` the batch temporary files of this user whose writing
// process has ended. Files of other users, of other names and of running
// processes are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace gw::gwtool
