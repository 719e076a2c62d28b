// A heading strip: a caption at its left and a second text, the sub-caption, at its right end,
// both in white on one background colour.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace qem {

class HeadLabel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeadLabel)
public:
    explicit HeadLabel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    const QString& subCaption() const { return subCaption_; }
    void setSubCaption(const QString& text);

    // With no gradient the start colour fills the whole strip.
    QColor startColor() const { return startColor_; }
    void setStartColor(const QColor& color);

    // Pixels from the left edge to the caption.
    int leftSpacing() const { return leftSpacing_; }
    void setLeftSpacing(int pixels);

    QFont captionFont() const { return captionFont_; }
    void setCaptionFont(const QFont& font);
    QFont subCaptionFont() const { return subCaptionFont_; }
    void setSubCaptionFont(const QFont& font);

    // Pixels from the right edge to the sub-caption's end.
    static constexpr int subCaptionRightSpacing = 24;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QString subCaption_;
    QColor startColor_;
    int leftSpacing_ = 3;
    QFont captionFont_;
    QFont subCaptionFont_;
};

} // namespace qem
