#pragma once
// The editing history: two unbounded lists of whole-image snapshots.
// After every push the last element of the undo list is the current image;
// the one before it is what Undo brings back.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/snapshot.h"

namespace gw::core {

class UndoHistory {
public:
    // Appends the image as the new current state. The redo list is kept on
    // purpose: after an Undo and a new edit, Redo still brings the undone
    // images back in order, so nothing undone is ever lost.
    void push(const Image& image);
    void clear();

    // Each returns the image that is current afterwards, or nothing when the
    // step is not available (then nothing changed).
    std::optional<Image> undo();
    std::optional<Image> redo();

    bool canUndo() const { return undo_.size() > 1; }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    std::size_t bytes() const;

private:
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
};

}  // namespace gw::core
