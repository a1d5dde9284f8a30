#pragma once
// The pointer roles of a desktop cursor theme: the file name each role is
// looked up by (the CSS cursor name) and the other names programs ask for the
// same pointer (X11 font-cursor names, older toolkit names and the hashes
// Qt and GTK use). A theme holds one file per role and links for the rest.
#include <span>
#include <string_view>
#include <vector>

namespace gw::anicursor {

struct CursorRole {
    std::string_view name;
    std::vector<std::string_view> aliases;
};

std::span<const CursorRole> StandardCursorRoles();

// The role a name stands for, by its own name or any alias; nullptr when
// the name is not one of them.
const CursorRole* FindCursorRole(std::string_view name);

}  // namespace gw::anicursor
