// The composed-name lookup.
#include "platform/ComponentLookup.h"

namespace qem {
namespace {
// Finds objects by name, folding only A to Z, so "Ä" and "ä" stay different.
char16_t foldAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}
} // namespace

bool sameComponentName(QStringView a, QStringView b)
{
    // Equal lengths keep b[i] in range in the loop below.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    return true;
}

QObject* findComponent(const QList<QObject*>& componentsInCreationOrder, QStringView name)
{
    // Null entries are skipped, and of two objects with the same name the earlier one wins.
    for (QObject* component : componentsInCreationOrder)
        if (component && sameComponentName(component->objectName(), name))
            return component;
    return nullptr;
}

QString composedName(QStringView prefix, QStringView number)
{
    return prefix + number;
}

} // namespace qem
