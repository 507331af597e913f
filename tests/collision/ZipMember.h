/*
 * Walks the archive's directory to the entry whose name matches exactly, then copies or inflates
 * its bytes; a missing name, a failed inflate and an empty member all come back as an empty array.
 */
#pragma once
// Reading a saved spreadsheet back in tests: one member of its zip archive.

#include <QByteArray>
#include <zlib.h>

// One member of a zip archive, read through its central directory (deflated or stored).
inline QByteArray ZipMember(const QByteArray& zip, const QByteArray& name)
{
    const auto u16 = [&](qsizetype at) {
        // Through quint8 first, or a byte from 0x80 up could sign-extend; bytes 34 12 give 0x1234.
        return quint32(quint8(zip[at])) | quint32(quint8(zip[at + 1])) << 8;
    };
    const auto u32 = [&](qsizetype at) { return u16(at) | u16(at + 2) << 16; };
    const qsizetype end = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (end < 0)
        return {};
    qsizetype at = u32(end + 16);
    for (quint32 n = u16(end + 10); n > 0; --n) {
        const quint32 method = u16(at + 10), packed = u32(at + 20), size = u32(at + 24);
        const quint32 nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
        const quint32 local = u32(at + 42);
        if (zip.mid(at + 46, nameLength) == name) {
            // The local header's own lengths count here: its extra field may differ from the
            // directory's.
            const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
            if (method == 0)
                return zip.mid(data, size);
            QByteArray out(qsizetype(size), '\0');
            z_stream z{};
            // Negative window bits mean raw deflate, since zip members carry no zlib header.
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            z.avail_in = packed;
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = size;
            const int done = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return done == Z_STREAM_END ? out : QByteArray();
        }
        at += 46 + nameLength + extra + comment;
    }
    return {};
}
