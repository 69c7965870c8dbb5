// Zip archives in memory: the container of .xlsx and .ods files.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct zip;

namespace zumis {

class ZipReader {
public:
    explicit ZipReader(QByteArray archive);

    /// None when there is no such member. Raises when it is damaged or unreasonably large.
    std::optional<QByteArray> read(const QString& name) const;

private:
    QByteArray bytes_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

struct ZipMember {
    QByteArray name;
    QByteArray content;
    bool compressed = true;
};

QByteArray zipped(const std::vector<ZipMember>& members);

} // namespace zumis
