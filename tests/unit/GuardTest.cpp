// The default handler's text and the guard around handlers.
#include "platform/Guard.h"
#include "platform/Errors.h"
#include "tests/Printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <type_traits>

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

// The wrapper is callable with what its handler takes and nothing more, so a connection hands it
// only the signal's arguments the handler wants.
static_assert(std::is_invocable_v<decltype(guard([] {}))>);
static_assert(!std::is_invocable_v<decltype(guard([] {})), int>);
static_assert(std::is_invocable_v<decltype(guard([](int) {})), int>);
static_assert(!std::is_invocable_v<decltype(guard([](int) {}))>);

// On a queued connection Qt passes a private signal's trailing tag as a null pointer; binding it
// to a reference is undefined, so the handlers must be reached without it.
TEST(Guard, QueuedPrivateSignalsReachTheirHandlersWithoutTheTag)
{
    QObject sender;
    QStringList names;
    int calls = 0;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender,
                     guard([&](const QString& name) { names.append(name); }), Qt::QueuedConnection);
    QObject::connect(&sender, &QObject::objectNameChanged, &sender, guard([&] { ++calls; }),
                     Qt::QueuedConnection);
    sender.setObjectName(u"Timer1"_qs);

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &timer, guard([&] { ++calls; }),
                     Qt::QueuedConnection);
    timer.start(0);
    for (QDeadlineTimer deadline(5000); calls < 2 && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    EXPECT_EQ(names, QStringList{u"Timer1"_qs});
    EXPECT_EQ(calls, 2);
}

} // namespace
