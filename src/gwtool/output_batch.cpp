/*
 * Stages output files in a core::AtomicWriteBatch and, on a failed commit, removes the files it
 * created. add records each resolved target and whether something existed there, and commit relies
 * on those records.
 */
#include "gwtool/output_batch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "gwtool/command.h"

namespace gw::gwtool {

int OutputBatch::add(const std::string& path, iconfile::ByteSpan bytes) {
    core::Result<std::filesystem::path> target = core::ResolveLinkChain(path);
    if (!target) return ReportFailure(path, target.error().message());
    struct stat st {};
    // Checked on the resolved target before anything is written, since after the commit the file
    // would exist either way.
    const bool existed = ::lstat(target->c_str(), &st) == 0;
    // The id is the target's index in targets_ and existed_; both grow only after the batch
    // accepts the file, which keeps ids and indices matched.
    if (core::Status ok = batch_.add(target.value(), bytes, targets_.size()); !ok) return ReportFailure(path, ok.error().message());
    targets_.push_back(std::move(target).value());
    existed_.push_back(existed);
    return kExitOk;
}

int OutputBatch::commit() {
    const std::vector<core::AtomicWriteBatch::Failure> failures = batch_.commit();
    if (failures.empty()) return kExitOk;
    for (const core::AtomicWriteBatch::Failure& f : failures) ReportFailure(f.path.string(), f.error.message());
    // A file replaced cannot get its old content back; one this batch created goes again.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const bool failed = std::any_of(failures.begin(), failures.end(), [i](const auto& f) { return f.id == i; });
        if (!failed && !existed_[i]) ::unlink(targets_[i].c_str());
    }
    return kExitFailure;
}

}  // namespace gw::gwtool
