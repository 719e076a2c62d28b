// A list of text lines that loads and saves whole text files (day files, the alarm list, the
// work slots' lists). Index errors raise EListError like the platform's string lists.
#pragma once

#include <QObject>
#include <QStringList>

namespace qem {

class LineList : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineList)
public:
    explicit LineList(QObject* parent = nullptr, const QString& name = {});

    void clear() { lines_.clear(); }
    void append(const QString& line) { lines_.append(line); }
    qsizetype count() const { return lines_.size(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    const QString& at(qsizetype index) const;
    void removeAt(qsizetype index);

    const QStringList& lines() const { return lines_; }
    void setLines(QStringList lines) { lines_ = std::move(lines); }

    // Replaces the content with the file's lines; EFOpenError when it cannot be read.
    void loadFromFile(const QString& path);
    // Writes every line followed by CR LF; EFCreateError when it cannot be written.
    void saveToFile(const QString& path) const;

private:
    void checkIndex(qsizetype index) const;
    QStringList lines_;
};

} // namespace qem
