// A list of items with check marks that reports which item's check the user toggled; checks set
// from code report nothing.
#pragma once

#include <QListWidget>

namespace qem {

class CheckListBox : public QListWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckListBox)
public:
    explicit CheckListBox(QWidget* parent = nullptr);

    void addCheckItem(const QString& text, bool checked = false);

    // Raise EListError outside the items.
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);

signals:
    // The user toggled a check; its item is the current item.
    void clickCheck();

private:
    void onItemChanged(QListWidgetItem* item);
    QListWidgetItem* checkedItem(int index) const;

    bool settingFromCode_ = false;
};

} // namespace qem
