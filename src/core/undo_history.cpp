#include "core/undo_history.h"

#include <unordered_set>

namespace gw::core {

void UndoHistory::push(const Image& image, FamilyState family) {
    undo_.push_back(State{Snapshot(image), std::move(family)});
}

void UndoHistory::clear() {
    undo_.clear();
    redo_.clear();
}

std::optional<Image> UndoHistory::undo() {
    if (undo_.size() < 2) return std::nullopt;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return undo_.back().image.image();
}

std::optional<Image> UndoHistory::redo() {
    if (redo_.empty()) return std::nullopt;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return undo_.back().image.image();
}

std::size_t UndoHistory::bytes() const {
    std::size_t total = 0;
    // Family images are shared between states: each counts once.
    std::unordered_set<const FamilyImage*> counted;
    for (const auto* list : {&undo_, &redo_}) {
        for (const State& s : *list) {
            total += s.image.bytes() + s.family.family.size() * sizeof(IconFamily::ImagePointer);
            for (std::size_t i = 0; i < s.family.family.size(); ++i) {
                const FamilyImage& image = s.family.family.image(i);
                if (counted.insert(&image).second) total += image.pixels.capacity() * sizeof(FamilyPixel);
            }
        }
    }
    return total;
}

}  // namespace gw::core
