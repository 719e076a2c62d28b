// The title bar's state.
#include "platform/MarsCaption.h"

namespace qem {

MarsCaption::MarsCaption(QObject* parent)
    : QObject(parent)
{
}

} // namespace qem
