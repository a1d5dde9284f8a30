#pragma once
// Lets a test set up the document's pixels, size or colours directly, the
// way a step of the session would, before it calls the step under test.
#include "tools/edit_session.h"

namespace gw::tools {

struct EditSessionTestAccess {
    static core::Document& DocumentOf(EditSession& session) { return session.document_; }
};

}  // namespace gw::tools
