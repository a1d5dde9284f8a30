/*
 * Builds and parses the length-prefixed request message. Encoding writes the magic, then a
 * little-endian field count, then each field as its length followed by its bytes. Decoding walks
 * the same layout over a buffer that may still be arriving. It reports NeedMore while the bytes
 * present are a valid prefix. It reports Invalid on a wrong magic, a count or length over its
 * limit, or bytes left after the last field, and Complete only when the buffer ends exactly there.
 */
#include "platform/instance_message.h"

#include <QtEndian>
#include <cstdint>

namespace gw::platform {
namespace {

constexpr char kMagic[4] = {'G', 'W', 'R', '1'};
constexpr quint32 kMaxFields = 1024;

void AppendU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

// For example, fields "a" and "bc" give 4 + 4 + (4 + 1) + (4 + 2) = 19 bytes.
QByteArray EncodeInstanceMessage(const QList<QByteArray>& fields) {
    QByteArray out(kMagic, 4);
    AppendU32(out, static_cast<quint32>(fields.size()));
    for (const QByteArray& field : fields) {
        AppendU32(out, static_cast<quint32>(field.size()));
        out += field;
    }
    return out;
}

ParseState DecodeInstanceMessage(const QByteArray& data, QList<QByteArray>& fields) {
    if (data.size() > kMaxInstanceMessage) return ParseState::Invalid;
    const auto available = static_cast<std::uint64_t>(data.size());
    // With fewer than four bytes, a buffer that matches the start of the magic still waits for
    // more.
    if (available < 4) return data == QByteArray(kMagic, data.size()) ? ParseState::NeedMore : ParseState::Invalid;
    if (!data.startsWith(QByteArray(kMagic, 4))) return ParseState::Invalid;
    // Offsets are 64-bit, so each `at + length` sum compares against the buffer size without
    // wrapping.
    std::uint64_t at = 4;
    if (available < at + 4) return ParseState::NeedMore;
    const quint32 count = qFromLittleEndian<quint32>(data.constData() + at);
    at += 4;
    // The count is capped before any field is read, so a forged count cannot make the loop run
    // long.
    if (count > kMaxFields) return ParseState::Invalid;
    QList<QByteArray> parsed;
    for (quint32 i = 0; i < count; ++i) {
        if (available < at + 4) return ParseState::NeedMore;
        const quint32 length = qFromLittleEndian<quint32>(data.constData() + at);
        at += 4;
        if (length > static_cast<quint32>(kMaxInstanceMessage)) return ParseState::Invalid;
        if (available < at + length) return ParseState::NeedMore;
        parsed.append(data.mid(static_cast<qsizetype>(at), static_cast<qsizetype>(length)));
        at += length;
    }
    if (at != available) return ParseState::Invalid;  // one message per connection
    // The caller's list is only replaced on Complete; on NeedMore or Invalid it keeps what it
    // held.
    fields = parsed;
    return ParseState::Complete;
}

}  // namespace gw::platform
