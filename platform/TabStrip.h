// The vertical channel tabs: captions, bitmaps and colours per tab, hidden and disabled tabs, and
// the selection rule the handlers rely on.
#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qem {

class TabStrip : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabStrip)
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Appends a tab; an invalid colour keeps the default tab colour, the button face.
    int addTab(const QString& caption, const QPixmap& bitmap = {}, const QColor& color = {});
    int count() const { return int(tabs_.size()); }

    // The index operations raise EListError outside 0 .. count - 1.
    QString tabCaption(int index) const;
    QColor tabColor(int index) const;
    void setTabColor(int index, const QColor& color);
    QPixmap tabBitmap(int index) const;
    bool isTabVisible(int index) const;
    void setTabVisible(int index, bool visible);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);

    // The selected tab's index, also while it is hidden or disabled; -1 for none.
    int tabIndex() const { return selected_; }
    // Selects index only if that tab is visible and enabled (or already selected); an index
    // outside the tabs leaves none selected. Reports nothing.
    void setTabIndex(int index);

    int tabHeight() const { return tabHeight_; }
    void setTabHeight(int pixels);
    int tabWidth() const { return tabWidth_; }
    void setTabWidth(int pixels);
    int glyphMargin() const { return glyphMargin_; }
    void setGlyphMargin(int pixels);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QColor frameHighlightColor() const { return frameHighlight_; }
    void setFrameHighlightColor(const QColor& color);
    QColor frameShadowColor() const { return frameShadow_; }
    void setFrameShadowColor(const QColor& color);
    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

    // Where tab index is drawn; empty while it is hidden or scrolled out of sight.
    QRect tabRect(int index) const;
    // The tab under a point, -1 for none.
    int tabAt(QPoint point) const;

signals:
    // The user clicked a tab that could be selected; it is the selected tab now.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Tab {
        QString caption;
        QPixmap bitmap;
        QColor color;
        bool visible = true;
        bool enabled = true;
    };

    const Tab& tab(int index) const;
    Tab& tab(int index);
    QList<int> visibleTabs() const;
    bool overflows() const;
    int rowsInView() const;
    QRect arrowArea() const;
    void scrollBy(int rows);
    void clampScroll();
    void paintTab(QPainter& p, int index) const;
    void paintArrows(QPainter& p) const;

    QList<Tab> tabs_;
    int selected_ = -1;
    int firstRow_ = 0; // rows scrolled out at the top when the tabs do not fit
    int tabHeight_ = 25;
    int tabWidth_ = 130;
    int glyphMargin_ = 5;
    QColor defaultTabColor_;
    QColor color_;
    QColor frameHighlight_;
    QColor frameShadow_;
    QColor background_;
};

} // namespace qem
