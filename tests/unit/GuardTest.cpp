// The default handler's text and the guard around handlers.
#include "platform/Guard.h"
#include "platform/Errors.h"
#include "tests/Printers.h"

#include <gtest/gtest.h>

using namespace qem;

// Every case type here is this file's own.
namespace {

TEST(Guard, AddsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    EXPECT_EQ(defaultHandlerText(u"Not Found"_qs), u"Not Found."_qs);
    EXPECT_EQ(defaultHandlerText(u"'' is not a valid integer value"_qs),
              u"'' is not a valid integer value."_qs);
    EXPECT_EQ(defaultHandlerText(u"List index out of bounds (3)"_qs),
              u"List index out of bounds (3)"_qs);
    EXPECT_EQ(defaultHandlerText(u"done."_qs), u"done."_qs);
    EXPECT_EQ(defaultHandlerText(u""_qs), u""_qs);
}

TEST(Guard, CatchesAndShowsTheFailure)
{
    QStringList shown;
    setErrorPresenter([&](const QString& text) { shown.append(text); });
    int after = 0;
    auto handler = guard([&](int x) {
        after = x;
        throw EHttpException(u"Connection aborted on request"_qs);
    });
    handler(5);
    guard([] {})();
    setErrorPresenter({});
    EXPECT_EQ(after, 5);
    EXPECT_EQ(shown, QStringList{u"Connection aborted on request."_qs});
}

} // namespace
