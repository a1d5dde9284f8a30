/*
 * Keeps two vectors, names and folders, that share indexes, plus an optional selection that is
 * either empty or an index inside them. Every mutator changes both vectors together so that the
 * pairing holds.
 */
#include "anicursor/frame_list.h"

namespace gw::anicursor {

void FrameList::add(std::string name, const std::string& folder) {
    names_.push_back(std::move(name));
    folders_.push_back(folder);
}

void FrameList::addAll(const std::vector<std::string>& names, const std::string& folder) {
    names_.insert(names_.end(), names.begin(), names.end());
    // Grows folders to the new name count and fills only the added slots with folder: with 3 names
    // and 2 added, slots 3 and 4 get it.
    folders_.resize(names_.size(), folder);
}

void FrameList::select(std::optional<std::size_t> index) {
    selected_ = index && *index < names_.size() ? index : std::nullopt;
}

bool FrameList::removeSelected() {
    if (!selected_) return false;
    const std::size_t k = *selected_;
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(k));
    folders_.erase(folders_.begin() + static_cast<std::ptrdiff_t>(k));
    if (names_.empty()) {
        selected_.reset();
    } else {
        // Erasing shifts later frames down, so k - 1 is still the frame that came before the
        // removed one.
        selected_ = k > 0 ? k - 1 : 0;
    }
    return true;
}

void FrameList::clear() {
    names_.clear();
    folders_.clear();
    selected_.reset();
}

}  // namespace gw::anicursor
