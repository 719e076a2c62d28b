// Whole files of one folder read one after another, as the search reads the day files.
#pragma once

#include <QByteArray>
#include <QString>

namespace qem {

class FolderReader {
    Q_DISABLE_COPY_MOVE(FolderReader)
public:
    // folder ends in "/"; it is opened once, so each file is found by its name alone.
    explicit FolderReader(const QString& folder);
    ~FolderReader();

    // The whole file, into memory kept from file to file; EFOpenError with the file's path when
    // it cannot be opened or read. The bytes stay valid until the next read.
    QByteArrayView read(const QString& name);

private:
    QString folder_;
    int folderFd_ = -1;
    QByteArray buffer_;
};

} // namespace qem
