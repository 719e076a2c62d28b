// Owner-drawn popup menus: the drawing component holds the colours and the side bar's caption,
// and a CoolPopupMenu draws itself with them, a gradient bar with vertical text at its left.
#pragma once

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QString>

namespace qem {

class CoolMenu : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoolMenu)
public:
    explicit CoolMenu(QObject* parent = nullptr);

    // The menus' own surface.
    QColor menuBarColor() const { return menuBarColor_; }
    void setMenuBarColor(const QColor& color);

    // The side bar runs from sideBarFrom at its bottom to sideBarTo at its top.
    QColor sideBarFrom() const { return sideBarFrom_; }
    void setSideBarFrom(const QColor& color);
    QColor sideBarTo() const { return sideBarTo_; }
    void setSideBarTo(const QColor& color);
    const QString& sideBarCaption() const { return sideBarCaption_; }
    void setSideBarCaption(const QString& caption);

    // An item's normal background.
    QColor itemColor() const { return itemColor_; }
    void setItemColor(const QColor& color);

    static constexpr int sideBarWidth = 22;

signals:
    void changed();

private:
    QColor menuBarColor_;
    QColor sideBarFrom_;
    QColor sideBarTo_;
    QString sideBarCaption_;
    QColor itemColor_;
};

class CoolPopupMenu : public QMenu {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CoolPopupMenu)
public:
    CoolPopupMenu(QWidget* parent, CoolMenu* drawing);

    CoolMenu* drawing() const { return drawing_; }

    // The side bar as it is drawn, into an image of the menu's size; for a look without a screen.
    QImage renderSideBar() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();
    void paintSideBar(QPainter& p) const;
    QRect sideBarRect() const;

    QPointer<CoolMenu> drawing_;
};

} // namespace qem
