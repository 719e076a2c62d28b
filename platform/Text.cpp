// Text operations counted from 1.
#include "platform/Text.h"

#include "platform/Errors.h"

#include <limits>

namespace qem {

// Positions here count from 1 and Qt's from 0: pos adds 1, which also turns indexOf's -1 into 0,
// and copy takes 1 off again.
qsizetype pos(QStringView needle, QStringView text)
{
    if (needle.isEmpty())
        return 0;
    return text.indexOf(needle) + 1;
}

QString copy(QStringView text, qsizetype index, qsizetype count)
{
    if (count <= 0)
        return {};
    // The count is not reduced: copying 3 from index 0 of abcdef gives abc.
    if (index < 1)
        index = 1;
    if (index > text.size())
        return {};
    return text.mid(index - 1, count).toString();
}

QString copyFrom(QStringView text, qsizetype index)
{
    return copy(text, index, std::numeric_limits<int>::max());
}

int strToInt(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        throw EConvertError::notAnInteger(text.toString());
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            throw EConvertError::notAnInteger(text.toString());
        value = value * 10 + (c.unicode() - u'0');
        // Stops long input before value can overflow. 2147483648 still passes, because -2147483648
        // reaches it before the sign is applied.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            throw EConvertError::notAnInteger(text.toString());
    }
    if (negative)
        value = -value;
    // Without a minus, 2147483648 is refused here.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw EConvertError::notAnInteger(text.toString());
    return int(value);
}

} // namespace qem
