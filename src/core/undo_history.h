#pragma once
// The editing history: two unbounded lists of states, each the whole image
// as a snapshot with the icon family it belongs to (whose images are shared
// between states, so an unchanged image costs a pointer). After every push
// the last element of the undo list is the current state; the one before it
// is what Undo brings back.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/icon_family.h"
#include "core/snapshot.h"

namespace gw::core {

// The family of a state and which of its images the snapshot shows.
struct FamilyState {
    IconFamily family;
    std::size_t current = 0;
};

class UndoHistory {
public:
    // Appends the image as the new current state. The redo list is kept on
    // purpose: after an Undo and a new edit, Redo still brings the undone
    // images back in order, so nothing undone is ever lost.
    void push(const Image& image, FamilyState family = {});
    void clear();

    // Each returns the image that is current afterwards, or nothing when the
    // step is not available (then nothing changed).
    std::optional<Image> undo();
    std::optional<Image> redo();

    // The family of the current state; the history must not be empty.
    const FamilyState& currentFamily() const { return undo_.back().family; }

    bool canUndo() const { return undo_.size() > 1; }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoCount() const { return undo_.size(); }
    std::size_t redoCount() const { return redo_.size(); }
    std::size_t bytes() const;

private:
    struct State {
        Snapshot image;
        FamilyState family;
    };
    std::vector<State> undo_;
    std::vector<State> redo_;
};

}  // namespace gw::core
