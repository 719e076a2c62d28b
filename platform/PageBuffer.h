// The downloaded page as lines, with the limits of the hidden text control it stands in for:
// at most 64,000 characters of a file, lines read with at most 4,096 characters.
#pragma once

#include <QObject>
#include <QStringList>

class QIODevice;

namespace qem {

class PageBuffer : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageBuffer)
public:
    static constexpr qsizetype maxFileChars = 64000;
    static constexpr qsizetype maxLineChars = 4096;

    explicit PageBuffer(QObject* parent = nullptr, const QString& name = {});

    void clear();
    // Replaces the content with the first 64,000 characters of the file (line ends counted);
    // raises EFOpenError when it cannot be opened.
    void loadFromFile(const QString& path);
    // The same from an open device, of which no more than those characters are read.
    void loadFromDevice(QIODevice& device);
    void setText(QStringView text);

    // Lines, not counting an empty last line.
    qsizetype count() const;
    // Line index cut to 4,096 characters; "" past the end.
    QString line(qsizetype index) const;
    // Removes line index; past the end nothing changes.
    void removeLine(qsizetype index);

private:
    QStringList lines_;
    qsizetype first_ = 0; // lines before this one were deleted from the front
};

} // namespace qem
