// qem-schedule-server: the stand-in schedule server as a program, on 127.0.0.1.
#include "tools/schedule-server/ScheduleServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

// Runs the server from the command line with one behaviour for its whole life. The options are
// turned into a ServerBehaviour and checked before anything listens; then the port is opened,
// announced on standard output, and the event loop takes over. From there each recorded request is
// printed to the error stream and forgotten. A bad option value ends the program with 2, a failed
// listen with 1.
bool readBehaviour(const QCommandLineParser& args, qem::ServerBehaviour& behaviour)
{
    bool ok = true;
    // Both "abc" and "-5" clear ok, while 0 passes.
    auto number = [&](const QString& name) {
        bool good = true;
        const int value = args.value(name).toInt(&good);
        ok = ok && good && value >= 0;
        return value;
    };
    // These options have no default text, so they are read only when given; otherwise the field
    // keeps its ServerBehaviour default.
    if (args.isSet(u"delay-ms"_qs))
        behaviour.answerDelayMs = number(u"delay-ms"_qs);
    if (args.isSet(u"chunk-delay-ms"_qs))
        behaviour.chunkDelayMs = number(u"chunk-delay-ms"_qs);
    if (args.isSet(u"status"_qs))
        behaviour.status = number(u"status"_qs);
    if (args.isSet(u"chunks"_qs)) {
        // "100,200" appends 100 and then 200; what is left of a body after those goes out as one
        // last piece.
        for (const QString& size : args.value(u"chunks"_qs).split(u','))
            behaviour.chunkSizes.append(size.toInt(&ok));
    }
    behaviour.neverAnswer = args.isSet(u"never-answer"_qs);
    if (args.isSet(u"fault"_qs)) {
        const QString fault = args.value(u"fault"_qs);
        // The words are matched exactly, and an unknown one is an error rather than no fault.
        if (fault == u"reset")
            behaviour.fault = qem::AnswerFault::ResetInBody;
        else if (fault == u"short")
            behaviour.fault = qem::AnswerFault::ShortBody;
        else if (fault == u"not-http")
            behaviour.fault = qem::AnswerFault::NotHttp;
        else if (fault == u"endless")
            behaviour.fault = qem::AnswerFault::EndlessBody;
        else
            ok = false;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"qem-schedule-server"_qs);

    QCommandLineParser args;
    args.setApplicationDescription(
        u"Serves QEM's Finnish, Swedish and international schedule pages on 127.0.0.1."_qs);
    args.addHelpOption();
    args.addOptions({
        {u"port"_qs, u"Port to listen on; 0 picks a free one."_qs, u"N"_qs, u"0"_qs},
        {u"delay-ms"_qs, u"Wait this long before each answer."_qs, u"MS"_qs},
        {u"chunks"_qs, u"Send each body in pieces of these sizes."_qs, u"A,B,..."_qs},
        {u"chunk-delay-ms"_qs, u"Pause between the pieces."_qs, u"MS"_qs},
        {u"status"_qs, u"Answer every request with this status."_qs, u"CODE"_qs},
        {u"never-answer"_qs, u"Accept requests but never answer them."_qs},
        {u"fault"_qs, u"Break every answer: reset, short, not-http or endless."_qs, u"KIND"_qs},
    });
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // known options.
    args.process(app);

    bool portOk = false;
    const uint port = args.value(u"port"_qs).toUInt(&portOk);
    qem::ServerBehaviour behaviour;
    // The range is checked before the cast to 16 bits, which would turn 70000 into 4464.
    if (!portOk || port > 65535 || !readBehaviour(args, behaviour)) {
        std::fprintf(stderr, "qem-schedule-server: bad option value\n");
        return 2;
    }

    qem::ScheduleServer server;
    // Set before listening, so the first request already meets it.
    server.setBehaviour(behaviour);
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "qem-schedule-server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    // Scripts read the first line to learn the port; the requests go to the error stream.
    std::printf("port %u\n", unsigned(server.port()));
    // Output to a pipe is held back in a buffer, and a script waiting for the port would wait on
    // while the event loop runs.
    std::fflush(stdout);
    QObject::connect(&server, &qem::ScheduleServer::requestReceived, &server, [&server] {
        // A reference into the server's list, valid only until the clearing below, which therefore
        // comes last.
        const qem::ReceivedRequest& request = server.requests().constLast();
        std::fprintf(stderr, "%s %s %s\n", request.method.constData(), request.target.constData(),
                     request.version.constData());
        // Keeps a long-running server from piling up requests it has already printed.
        server.clearRequests();
    });
    return app.exec();
}
