/*
 * Keeps a fixed table of desktop pointer roles, each with its CSS name and the other names
 * programs ask for the same pointer, and finds a role by any of those names. The table is built
 * once, on the first call, as a function-local static. The span and the CursorRole pointers handed
 * out therefore stay valid for the life of the program. FindCursorRole walks the table in its
 * stored order.
 */
#include "anicursor/cursor_roles.h"

#include <algorithm>

namespace gw::anicursor {

std::span<const CursorRole> StandardCursorRoles() {
    // Roles with an empty alias list, such as context-menu, are found only by their own name. If a
    // name stood in two entries, the earlier entry would win, because lookup stops at the first
    // match.
    static const std::vector<CursorRole> kRoles = {
        {"default", {"left_ptr", "arrow", "top_left_arrow"}},
        {"context-menu", {}},
        {"help", {"question_arrow", "left_ptr_help", "whats_this", "5c6cd98b3f3ebcb1f9c7f1c204630408",
                  "d9ce0ab605698f320427677b458ad60b"}},
        {"pointer", {"hand2", "hand", "pointing_hand", "e29285e634086352946a0e7090d73106",
                     "9d800788f1b08800ae810202380a0822"}},
        {"progress", {"left_ptr_watch", "half-busy", "08e8e1c95fe2fc01f976f1e063a24ccd",
                      "3ecb610c1bf2410f44200f48c40d3599"}},
        {"wait", {"watch"}},
        {"cell", {"plus"}},
        {"crosshair", {"cross", "tcross", "cross_reverse", "diamond_cross"}},
        {"text", {"xterm", "ibeam"}},
        {"vertical-text", {}},
        {"alias", {"link", "dnd-link", "3085a0e285430894940527032f8b26df", "640fb0e74195791501fd1ed57b41487f"}},
        {"copy", {"dnd-copy", "1081e37283d90000800003c07f3ef6bf", "6407b0e94181790501fd1e167b474872"}},
        {"move", {"fleur", "size_all", "dnd-move", "4498f0e0c1937ffe01fd06f973665830",
                  "9081237383d90e509aa00f00170e968f"}},
        {"no-drop", {"dnd-no-drop"}},
        {"not-allowed", {"crossed_circle", "forbidden", "circle", "03b6e0fcb3499374a867c041f52298f0"}},
        {"grab", {"openhand", "hand1"}},
        {"grabbing", {"closedhand", "dnd-none"}},
        {"all-scroll", {}},
        {"col-resize", {"sb_h_double_arrow", "split_h", "14fef782d02440884392942c11205230"}},
        {"row-resize", {"sb_v_double_arrow", "split_v", "2870a09082c103050810ffdffffe0204"}},
        {"n-resize", {"top_side"}},
        {"e-resize", {"right_side"}},
        {"s-resize", {"bottom_side"}},
        {"w-resize", {"left_side"}},
        {"ne-resize", {"top_right_corner"}},
        {"nw-resize", {"top_left_corner"}},
        {"se-resize", {"bottom_right_corner"}},
        {"sw-resize", {"bottom_left_corner"}},
        {"ew-resize", {"h_double_arrow", "size_hor", "028006030e0e7ebffc7f7070c0600140"}},
        {"ns-resize", {"v_double_arrow", "size_ver", "double_arrow", "00008160000006810000408080010102"}},
        {"nesw-resize", {"fd_double_arrow", "size_bdiag", "fcf1c3c7cd4491d801f1e1c78f100000"}},
        {"nwse-resize", {"bd_double_arrow", "size_fdiag", "c7088f0f3e6c8088236ef8e1e3e70000"}},
        {"zoom-in", {}},
        {"zoom-out", {}},
    };
    return kRoles;
}

// The scan compares exactly, case included: "arrow" finds default, but "Arrow" finds nothing. An
// empty name gives nullptr, because no name or alias in the table is empty.
const CursorRole* FindCursorRole(std::string_view name) {
    for (const CursorRole& role : StandardCursorRoles()) {
        if (role.name == name || std::find(role.aliases.begin(), role.aliases.end(), name) != role.aliases.end()) {
            // The pointer points into the static table, so a caller may keep it.
            return &role;
        }
    }
    return nullptr;
}

}  // namespace gw::anicursor
