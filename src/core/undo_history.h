#pragma once
// The editing history: a chain of states, each the working image with the
// icon family it belongs to. Only the newest recorded state is held whole;
// every other one is kept as what changed between it and its neighbour in
// the chain: the changed pixels of one image when only pixels changed (a
// pencil stroke costs its pixels, not its image), else the neighbour's
// family (whose images are shared with the other states) and its image as a
// snapshot. Undo and redo walk the chain by swapping a step's content with
// the state's, so the same step serves both directions.
//
// One state can be marked as the saved one: the file holds it, so reaching
// it by undo or redo leaves nothing unsaved.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/icon_family.h"
#include "core/image.h"
#include "core/snapshot.h"

namespace gw::core {

// The family of a state and which of its images the working image shows.
struct FamilyState {
    IconFamily family;
    std::size_t current = 0;
    // Save writes every image of the family (see Document::savesWholeFamily).
    bool wholeFamily = false;
};

class UndoHistory {
public:
    // Records the image and its family as the new current state. The redo
    // list is kept on purpose: after an Undo and a new edit, Redo still
    // brings the undone states back in order, so nothing undone is ever lost.
    void push(const Image& image, FamilyState family = {});
    void clear();

    // Each returns the image that is current afterwards, or nothing when the
    // step is not available (then nothing changed).
    std::optional<Image> undo();
    std::optional<Image> redo();

    // The current state's family; the history must not be empty.
    const FamilyState& currentFamily() const;

    // The current state is what the file holds (nothing when the history is
    // empty); atSaved tells whether the current state is that one.
    void markSaved();
    bool atSaved() const;

    bool canUndo() const { return undoCount() > 1; }
    bool canRedo() const { return !redo_.empty(); }
    // States on the undo side, the current one included, as a list of whole
    // snapshots would hold them.
    std::size_t undoCount() const;
    std::size_t redoCount() const { return redo_.size(); }
    // Heap bytes the history holds, the current state included; an image
    // shared between states counts once.
    std::size_t bytes() const;

private:
    struct State {
        Image image;
        FamilyState family;
        std::uint64_t id = 0;
    };
    // A pixel that differs between two states: its place in the image and
    // the other state's shown colour and stored pixel there.
    struct PixelChange {
        std::uint32_t offset = 0;
        Color shown = 0;
        FamilyPixel stored = 0;
    };
    // The other state of a step that changed more than pixels.
    struct WholeState {
        FamilyState family;
        Snapshot image;
    };
    // What turns one state into its neighbour: the neighbour's pixels where
    // they differ (in family image `slot`, whose stored entry it also keeps),
    // or the whole neighbour.
    struct Step {
        std::uint64_t id = 0;  // the neighbour's
        std::size_t slot = 0;
        std::vector<PixelChange> pixels;
        std::shared_ptr<const StoredEntry> original;
        std::unique_ptr<WholeState> whole;
        // Its own size and its heap bytes, family images left out.
        std::size_t bytes() const;
    };
    // The step from `from` to `to`, holding what `to` has.
    static Step StepBetween(const State& from, const State& to);
    // Turns `state` into the step's neighbour; the step then holds what
    // `state` was, so applying it again turns it back.
    static void Apply(Step& step, State& state);

    std::optional<State> top_;  // the current state, whole
    std::vector<Step> undo_;    // each turns the state after it into the one before
    std::vector<Step> redo_;    // each turns the state before it into the one after
    std::uint64_t nextId_ = 1;
    std::optional<std::uint64_t> savedId_;
};

}  // namespace gw::core
