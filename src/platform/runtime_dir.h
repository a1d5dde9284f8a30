#pragma once
// The per-user folder for run-time files (the single-instance lock and
// socket, the temporary icon). It must belong to the user and be closed to
// everyone else: a fixed name in a shared temporary folder could be created
// first by another user, who would then see or replace what we put there.
#include <QString>

namespace gw::platform {

// $XDG_RUNTIME_DIR when it is a folder of ours with no access for others;
// else a folder in the user's cache folder, created with mode 0700. The
// folder is checked (not a link, owned by us, mode tightened to 0700) before
// it is used; empty, with `why` set, when no such folder can be had.
QString CheckedRuntimeDir(QString* why = nullptr);

// True when `dir` is a real folder (not a link) owned by this user; its mode
// is set to 0700 when it allows anything to others. `why` says what is wrong.
bool MakePrivateDir(const QString& dir, QString* why);

}  // namespace gw::platform
