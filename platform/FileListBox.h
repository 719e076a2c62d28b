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
// files) that match pattern, sorted by name without regard to case. A folder that does not exist
// lists nothing.
QStringList listFilesByMask(const QString& folder, QStringView pattern);

class FileListBox : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileListBox)
public:
    explicit FileListBox(QObject* parent = nullptr);

    // A folder path ending in a name pattern ("…/tiedot/TV1-*.QEM"); the items are listed anew
    // at once, as the folder is at this moment.
    void setMask(const QString& mask);
    const QString& mask() const { return mask_; }
    const QStringList& items() const { return items_; }

private:
    QString mask_;
    QStringList items_;
};

} // namespace qem
