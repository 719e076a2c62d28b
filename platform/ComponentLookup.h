// Finding a window's component by a composed name ("Listbox" + "3" finds ListBox3).
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace qem {

// Equal when the names match character by character with only A..Z folded to a..z.
bool sameComponentName(QStringView a, QStringView b);

// The first component, in creation order, whose objectName matches; nullptr when none does.
QObject* findComponent(const QList<QObject*>& componentsInCreationOrder, QStringView name);

// prefix followed by the number's decimal digits.
QString composedName(QStringView prefix, QStringView number);

} // namespace qem
