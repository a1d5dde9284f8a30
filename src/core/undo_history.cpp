#include "core/undo_history.h"

namespace gw::core {

void UndoHistory::push(const Image& image) { undo_.emplace_back(image); }

void UndoHistory::clear() {
    undo_.clear();
    redo_.clear();
}

std::optional<Image> UndoHistory::undo() {
    if (undo_.size() < 2) return std::nullopt;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return undo_.back().image();
}

std::optional<Image> UndoHistory::redo() {
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back().image();
}

std::size_t UndoHistory::bytes() const {
    std::size_t total = 0;
    for (const auto& s : undo_) total += s.bytes();
    for (const auto& s : redo_) total += s.bytes();
    return total;
}

}  // namespace gw::core
