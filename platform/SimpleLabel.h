// A label that can size itself to its text: one line as wide as the text, or, with several
// lines, wrapped at the width it is given and as tall as the wrapped text.
#pragma once

#include <QLabel>

namespace qem {

class SimpleLabel : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimpleLabel)
public:
    explicit SimpleLabel(QWidget* parent = nullptr);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool multiLine() const { return wordWrap(); }
    void setMultiLine(bool on);

    // Sets the text and, with AutoSize on, fits the size to it.
    void setCaption(const QString& text);
    // Sets the width; a multi-line label with AutoSize on takes the height its text needs.
    void setLabelWidth(int width);

private:
    void fit();

    bool autoSize_ = false;
};

} // namespace qem
