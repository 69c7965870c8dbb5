/*
 * Reads members from a zip held in memory and packs members into a new one, using libzip on byte
 * arrays instead of files. A source only borrows its bytes, so they must outlive every read
 * through it. Both directions end in drain(), which caps the size of what comes out, and a failed
 * libzip call becomes an Error through require().
 */
#include "platform/io/zip.h"

#include "platform/core/errors.h"
#include "platform/io/files.h"

#include <zip.h>

namespace zumis {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool sound) {
    if (!sound)
        throw Error("壓縮檔已損毀或格式不支援");
}

Source sourceOver(const QByteArray& bytes) {
    Source source(zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, nullptr),
                  zip_source_free);
    require(source != nullptr);
    return source;
}

/// The archive takes a share of its own in the source.
Archive openArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    require(archive != nullptr);
    // A successful open takes over the caller's reference, so one more is added for the unique_ptr
    // to free. A failed open takes nothing, hence the order.
    zip_source_keep(source.get());
    return archive;
}

/// Reads to the end whatever size the archive claims, which also verifies the checksum.
template <class Read>
QByteArray drain(Read read) {
    QByteArray content;
    char piece[1 << 16];
    while (const zip_int64_t count = read(piece, sizeof piece)) {
        // A negative count is a read error. The limit is tested before appending, so the content
        // never exceeds it.
        require(count > 0 && content.size() + count <= largestInputBytes);
        content.append(piece, count);
    }
    return content;
}

} // namespace

// bytes_ is declared before archive_ and so destroyed after it, which matters because the archive
// reads from those bytes.
ZipReader::ZipReader(QByteArray archive)
    : bytes_(std::move(archive)),
      archive_(openArchive(sourceOver(bytes_), ZIP_RDONLY).release(), zip_discard) {}

std::optional<QByteArray> ZipReader::read(const QString& name) const {
    const zip_int64_t index = zip_name_locate(archive_.get(), name.toUtf8().data(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> member(
        zip_fopen_index(archive_.get(), zip_uint64_t(index), 0), zip_fclose);
    require(member != nullptr);
    return drain([&](char* to, size_t size) { return zip_fread(member.get(), to, size); });
}

QByteArray zipped(const std::vector<ZipMember>& members) {
    const Source target = sourceOver({});
    Archive archive = openArchive(target, ZIP_TRUNCATE);
    for (const ZipMember& member : members) {
        const Source content = sourceOver(member.content);
        const zip_int64_t index = zip_file_add(archive.get(), member.name.data(), content.get(), 0);
        require(index >= 0);
        // Adding succeeded, so the archive owns one reference and the unique_ptr needs another.
        zip_source_keep(content.get());
        if (!member.compressed)
            zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
    }
    // The contents are read and written here, so the members' bytes must still be alive. On
    // failure the archive stays ours and is discarded.
    require(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release()); // closing has freed it
    require(zip_source_open(target.get()) == 0);
    return drain([&](char* to, size_t size) { return zip_source_read(target.get(), to, size); });
}

} // namespace zumis
