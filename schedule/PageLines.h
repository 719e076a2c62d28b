// Reading a page buffer from its front by fixed markers: the steps the three converters share.
#pragma once

#include "platform/PageBuffer.h"

#include <QString>

#include <optional>

namespace qem {

// Index of the last line for which matches(line) holds; -1 when no line does.
template <typename Matches>
qsizetype lastLineWhere(const PageBuffer& page, Matches matches)
{
    for (qsizetype i = page.count() - 1; i >= 0; --i) {
        if (matches(page.line(i)))
            return i;
    }
    return -1;
}

// Deletes line 0 n times.
void dropFrontLines(PageBuffer& page, qsizetype n);

// How many lines a round takes as its programme's information: the index of the first line that
// begins with the programme marker, or the count of the round before when no line does. When no
// round has found one yet, every remaining line is taken.
//
// One object serves one conversion, which deletes lines from the front only: once no line begins
// with the marker, none ever will again, so the search is not repeated and a conversion stays
// linear in the page size.
class InformationCount {
public:
    explicit InformationCount(QString programmeMarker);

    qsizetype next(const PageBuffer& page);

private:
    QString marker_;
    std::optional<qsizetype> count_;
    bool markerGone_ = false;
};

} // namespace qem
