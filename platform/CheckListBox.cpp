// The check list.
#include "platform/CheckListBox.h"

#include "platform/Errors.h"

namespace qem {

// Turns QListWidget's itemChanged, which fires for changes by code and user alike, into
// clickCheck. addCheckItem and setChecked raise settingFromCode_ around their changes, and
// onItemChanged ignores what arrives meanwhile.
CheckListBox::CheckListBox(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, &CheckListBox::onItemChanged);
}

void CheckListBox::addCheckItem(const QString& text, bool checked)
{
    settingFromCode_ = true;
    // Passing this puts the item in the list at once, so the calls below already emit itemChanged.
    auto* item = new QListWidgetItem(text, this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingFromCode_ = false;
}

QListWidgetItem* CheckListBox::checkedItem(int index) const
{
    if (index < 0 || index >= count())
        throw EListError::indexOutOfBounds(index);
    return item(index);
}

bool CheckListBox::isChecked(int index) const
{
    return checkedItem(index)->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked)
{
    // Looked up before the flag goes up: a throw after that would leave it set and silence later
    // clicks.
    QListWidgetItem* target = checkedItem(index);
    settingFromCode_ = true;
    target->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingFromCode_ = false;
}

void CheckListBox::onItemChanged(QListWidgetItem* item)
{
    if (settingFromCode_)
        return;
    // Comes before the signal, so that its receivers can read the toggled item as the current one.
    setCurrentItem(item);
    emit clickCheck();
}

} // namespace qem
