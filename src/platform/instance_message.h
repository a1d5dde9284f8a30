#pragma once
// The request a later start sends to the running editor: "GWR1", a 32-bit
// count, then each field as a 32-bit length and its bytes (little-endian).
// The first field is the sender's working folder, the rest its arguments.
#include <QByteArray>
#include <QList>
#include <optional>

namespace gw::platform {

// Requests are small; anything larger is not ours.
inline constexpr qsizetype kMaxInstanceMessage = 256 * 1024;

QByteArray EncodeInstanceMessage(const QList<QByteArray>& fields);

enum class ParseState { Complete, NeedMore, Invalid };
// Parses a whole message from the start of `data`; `fields` is filled when Complete.
ParseState DecodeInstanceMessage(const QByteArray& data, QList<QByteArray>& fields);

}  // namespace gw::platform
