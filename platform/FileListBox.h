// An invisible file list: the names of the ordinary files in a folder that match a mask.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace qem {

// Whether name matches pattern, "*" standing for any run of characters and every other character
// for itself; letters match either case, as file names do on the system the masks were made for.
bool matchesFileMask(QStringView pattern, QStringView name);

// The names, without folder, of the ordinary files in folder (not folders, not hidden or system
// files), in the folder's own order. A folder that does not exist lists nothing.
QStringList listOrdinaryFiles(const QString& folder);

// The names that match pattern, sorted by name without regard to case.
QStringList namesMatchingMask(const QStringList& names, QStringView pattern);

class FileListBox : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)
public:
    explicit FileListBox(QObject* parent = nullptr);

    // Lists the folder's ordinary files at once, as the folder is at this moment; the items are
    // those of them that match the mask.
    void setDirectory(const QString& folder);
    const QString& directory() const { return directory_; }
    // A name pattern ("TV1-*.QEM"), matched on the names the folder was listed with, so that
    // several masks cost one listing.
    void setMask(const QString& mask);
    const QString& mask() const { return mask_; }
    const QStringList& items() const { return items_; }

private:
    QString directory_;
    QStringList inDirectory_;
    QString mask_;
    QStringList items_;
};

} // namespace qem
