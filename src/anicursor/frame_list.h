#pragma once
// The frame list of the animated-cursor writer: file names in the order they
// become frames, a name possibly more than once, each with the folder it was
// added from (browsing elsewhere later does not move it), and at most one
// selected.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gw::anicursor {

class FrameList {
public:
    const std::vector<std::string>& names() const { return names_; }
    // The folder of each frame, in the order of names().
    const std::vector<std::string>& folders() const { return folders_; }
    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    std::optional<std::size_t> selected() const { return selected_; }

    // Appends at the end, each name from `folder`; the selection stays where it was.
    void add(std::string name, const std::string& folder = {});
    void addAll(const std::vector<std::string>& names, const std::string& folder = {});
    // Selects the frame at `index`; nothing (or an index past the end) selects none.
    void select(std::optional<std::size_t> index);
    // Removes the selected frame at k and selects the frame at k - 1, or the
    // new first frame when k was 0; an emptied list has nothing selected.
    // False, changing nothing, when no frame is selected.
    bool removeSelected();
    void clear();

private:
    std::vector<std::string> names_;
    std::vector<std::string> folders_;
    std::optional<std::size_t> selected_;
};

}  // namespace gw::anicursor
