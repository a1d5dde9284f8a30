/*
 * Keeps one whole current state plus an undo stack and a redo stack of steps. StepBetween stores a
 * neighbour either as the pixels that differ or as the whole family with a snapshot. Apply swaps a
 * step's content into the state, so afterwards the step describes the state that was left. Undo
 * and redo apply the top step and move it to the other stack. Push rebuilds the nearest redo step
 * against the new state.
 */
#include "core/undo_history.h"

#include <unordered_set>
#include <utility>

namespace gw::core {

namespace {

// Whether two states differ in the pixels of their current image only: the
// same images elsewhere, the same current image of the same size and form.
bool OnlyPixelsDiffer(const FamilyState& a, const FamilyState& b, const Image& imageA, const Image& imageB) {
    if (imageA.width() != imageB.width() || imageA.height() != imageB.height()) return false;
    if (a.current != b.current || a.wholeFamily != b.wholeFamily) return false;
    if (a.family.size() != b.family.size() || a.family.kind() != b.family.kind()) return false;
    for (std::size_t i = 0; i < a.family.size(); ++i) {
        if (i == a.current) continue;
        if (a.family.shared(i) != b.family.shared(i)) return false;
    }
    if (a.current >= a.family.size()) return true;
    const FamilyImage& x = a.family.image(a.current);
    const FamilyImage& y = b.family.image(b.current);
    // The stored image must match the working image's size, so StepBetween can compare both arrays
    // by the same index without leaving either.
    return x.width == imageA.width() && x.height == imageA.height() && y.width == x.width &&
           y.height == x.height && x.form == y.form && x.hotSpot == y.hotSpot;
}

}  // namespace

std::size_t UndoHistory::Step::bytes() const {
    std::size_t total = sizeof(Step) + pixels.capacity() * sizeof(PixelChange);
    if (whole) {
        total += sizeof(WholeState) + whole->image.bytes() + whole->family.family.size() * sizeof(IconFamily::ImagePointer);
    }
    return total;
}

UndoHistory::Step UndoHistory::StepBetween(const State& from, const State& to) {
    Step step;
    step.id = to.id;
    if (!OnlyPixelsDiffer(from.family, to.family, from.image, to.image)) {
        // Any change beyond pixels (another size, another current image, other family members)
        // stores the whole target: its family copied and its image kept as a snapshot.
        step.whole = std::make_unique<WholeState>(WholeState{to.family, Snapshot(to.image)});
        return step;
    }
    step.slot = to.family.current;
    const bool stored = step.slot < to.family.family.size();
    const FamilyImage* fromImage = stored ? &from.family.family.image(step.slot) : nullptr;
    const FamilyImage* toImage = stored ? &to.family.family.image(step.slot) : nullptr;
    // The stored entry's original is kept even when no pixel differs, so Apply can swap it back.
    if (stored) step.original = toImage->original;
    const std::size_t count = to.image.pixels().size();
    auto differs = [&](std::size_t i) {
        return from.image.data()[i] != to.image.data()[i] || (stored && fromImage->pixels[i] != toImage->pixels[i]);
    };
    std::size_t changed = 0;
    // This first pass only counts, so the choice between a pixel list and a whole state is made
    // before anything is allocated.
    for (std::size_t i = 0; i < count; ++i) changed += differs(i) ? 1 : 0;
    // Most of the image changed (a fill, a flip): the whole neighbour costs
    // less, a byte a pixel for its snapshot and its stored image shared.
    if (changed * sizeof(PixelChange) > count * (1 + sizeof(FamilyPixel))) {
        step.whole = std::make_unique<WholeState>(WholeState{to.family, Snapshot(to.image)});
        return step;
    }
    step.pixels.reserve(changed);
    for (std::size_t i = 0; i < count; ++i) {
        // Without a stored image, the stored part of each change is 0 and Apply ignores it.
        if (differs(i)) step.pixels.push_back({static_cast<std::uint32_t>(i), to.image.data()[i], stored ? toImage->pixels[i] : 0});
    }
    return step;
}

void UndoHistory::Apply(Step& step, State& state) {
    // Ids are swapped too, so the state takes its neighbour's id and atSaved can recognise which
    // state is current.
    std::swap(step.id, state.id);
    if (step.whole) {
        std::swap(step.whole->family, state.family);
        // The image being left is kept as a snapshot in the step, ready for the opposite
        // direction.
        Snapshot previous(state.image);
        state.image = step.whole->image.image();
        step.whole->image = std::move(previous);
        return;
    }
    // Each swap sets the neighbour's colour and leaves the old colour in the step.
    for (PixelChange& change : step.pixels) std::swap(state.image.data()[change.offset], change.shown);
    if (step.slot >= state.family.family.size()) return;
    // An unchanged image stays the very same, shared with the other states.
    if (step.pixels.empty() && step.original == state.family.family.image(step.slot).original) return;
    // The stored image is copied, changed and put back through replace, so other states that share
    // the old image keep it as it was.
    FamilyImage image = state.family.family.image(step.slot);
    for (PixelChange& change : step.pixels) std::swap(image.pixels[change.offset], change.stored);
    std::swap(image.original, step.original);
    state.family.family.replace(step.slot, std::move(image));
}

void UndoHistory::push(const Image& image, FamilyState family) {
    State next{image, std::move(family), nextId_++};
    // The first push only sets the current state; with nothing before it, there is no step to
    // record.
    if (!top_) {
        top_ = std::move(next);
        return;
    }
    if (!redo_.empty()) {
        // Redo must go on from the new state to the undone one.
        State undone = *top_;
        Apply(redo_.back(), undone);
        redo_.back() = StepBetween(next, undone);
    }
    undo_.push_back(StepBetween(next, *top_));
    top_ = std::move(next);
}

void UndoHistory::clear() {
    top_.reset();
    undo_.clear();
    redo_.clear();
}

std::optional<Image> UndoHistory::undo() {
    if (undo_.empty()) return std::nullopt;
    // After Apply, the step holds the state that was current, which is exactly the redo step back
    // to it.
    Apply(undo_.back(), *top_);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return top_->image;
}

std::optional<Image> UndoHistory::redo() {
    if (redo_.empty()) return std::nullopt;
    Apply(redo_.back(), *top_);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return top_->image;
}

const FamilyState& UndoHistory::currentFamily() const { return top_->family; }

void UndoHistory::markSaved() {
    if (top_) {
        savedId_ = top_->id;
    } else {
        savedId_.reset();
    }
}

bool UndoHistory::atSaved() const { return top_ && savedId_ == top_->id; }

// The current state counts as one, so a history with one push gives 1, and canUndo needs more than
// that.
std::size_t UndoHistory::undoCount() const { return top_ ? undo_.size() + 1 : 0; }

std::size_t UndoHistory::bytes() const {
    std::size_t total = 0;
    // Family images shared between states are counted once, by address, across the current state
    // and every whole step.
    std::unordered_set<const FamilyImage*> counted;
    auto countFamily = [&](const FamilyState& state) {
        for (std::size_t i = 0; i < state.family.size(); ++i) {
            const FamilyImage& image = state.family.image(i);
            if (counted.insert(&image).second) total += image.pixels.capacity() * sizeof(FamilyPixel);
        }
    };
    if (top_) {
        total += top_->image.pixels().capacity() * sizeof(Color) + top_->family.family.size() * sizeof(IconFamily::ImagePointer);
        countFamily(top_->family);
    }
    for (const auto* list : {&undo_, &redo_}) {
        for (const Step& step : *list) {
            total += step.bytes();
            if (step.whole) countFamily(step.whole->family);
        }
    }
    return total;
}

}  // namespace gw::core
