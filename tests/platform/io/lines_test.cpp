/*
 * Runs the program's web and serial connections against a local web server and a pseudo-terminal.
 * Replies and serial chunks arrive through callbacks, so the tests turn Qt's event loop with
 * qWaitFor until the expected state appears, and some also check that nothing came before it. The
 * download is the exception: its result is checked as soon as the call returns. Each test builds
 * its own server, line or terminal, so no state passes from one to the next.
 */
#include "platform/core/errors.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/io/serial_line.h"
#include "tests/support/outside_tools.h"
#include "tests/support/printers.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/web_server.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace zumis::test {
namespace {

TEST(Http, ADownloadIsWholeOrLeavesTheOldFile) {
    WebServer server;
    const QByteArray program(3'000'000, 'x');
    server.serve("/whole", {program});
    server.serve("/cut", {.body = "half", .cutShort = true});
    const QTemporaryDir folder;
    const QString target = folder.filePath("tool");

    qint64 received = 0;
    downloadFile(server.url("/whole"), target, [&](qint64 bytes, qint64) { received = bytes; });
    EXPECT_EQ(received, program.size());
    // The whole download comes first, so that each failure here has an old file to spoil. An error
    // must leave its 3,000,000 bytes as they were, with no partial file beside them.
    for (const QUrl& url : {server.url("/cut"), server.url("/missing"), QUrl("tool"),
                            QUrl::fromLocalFile(target), QUrl("http://127.0.0.1:1/")})
        EXPECT_THROW(downloadFile(url, target), Error) << url.toString().toStdString();
    EXPECT_TRUE(readWholeFile(target) == program);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"tool"});
}

TEST(Http, ACallIsAnsweredLaterUnlessItsClientIsGone) {
    WebServer server;
    server.handle("/echo", [](const WebRequest& request) { return WebResponse{request.body}; });
    const QJsonObject request{{"name", "許"}};
    std::vector<HttpReply> replies;
    const auto keep = [&](const HttpReply& reply) { replies.push_back(reply); };
    // This client is a temporary, gone at the end of the statement. Its reply must never reach
    // keep, or the count of three below would be four.
    HttpClient().postJson(server.url("/echo"), request, keep);

    HttpClient client;
    for (const QUrl& url : {server.url("/echo"), server.url("/missing"), QUrl("http://:8080/")}) {
        const size_t before = replies.size();
        client.postJson(url, request, keep);
        // Even an address without a host is reported later, through the event loop, and never from
        // inside postJson.
        EXPECT_EQ(replies.size(), before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return replies.size() > before; }, 30'000));
    }
    ASSERT_EQ(replies.size(), 3);
    EXPECT_TRUE(replies[0].ok() && replies[0].json() == request);
    EXPECT_FALSE(replies[1].ok() || replies[2].ok());
}

TEST(SerialLines, ChunksWaitTheirTurnAndKeepTheirTimeOfArrival) {
    SKIP_ON_WINDOWS("pseudo-terminal for the far end of the line");
    const PseudoTerminal instrument;
    SerialLine line;
    std::vector<SerialChunk> chunks;
    QDateTime boxClosed;
    line.onChunk = [&](const SerialChunk& chunk) {
        chunks.push_back(chunk);
        // Only the first chunk sends more; without this return the later ones would keep sending
        // without end.
        if (chunks.size() > 1)
            return;
        instrument.send("6"); // as if this handler showed a box
        instrument.send("7\r");
        EXPECT_EQ(chunks.size(), 1);
        boxClosed = workstationNow();
    };
    line.open(instrument.device(), 1200);
    instrument.send("first");
    ASSERT_TRUE(QTest::qWaitFor([&] { return chunks.size() == 3; }));
    // The bar shows where one chunk ends: two sends made during the handler stay two chunks.
    EXPECT_EQ(chunks[1].bytes + '|' + chunks[2].bytes, "6|7\r");
    EXPECT_LT(chunks[1].arrived, chunks[2].arrived);
    // The time is that of arrival, not of delivery: the handler had not yet returned when "7\r"
    // came, though the chunk was handed over afterwards.
    EXPECT_LT(chunks[2].arrived, boxClosed);
}

TEST(SerialLines, NothingIsDeliveredBehindAModalWindow) {
    SKIP_ON_WINDOWS("pseudo-terminal for the far end of the line");
    const PseudoTerminal instrument;
    SerialLine line;
    QByteArray received;
    line.onChunk = [&](const SerialChunk& chunk) { received += chunk.bytes; };
    line.open(instrument.device());
    QDialog box;
    // open() returns at once, unlike exec(), so the test can go on sending while the box is modal.
    box.open();
    instrument.send("6");
    EXPECT_EQ(received, "");
    box.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == "6"; }));
}

TEST(SerialLines, AMissingDeviceRaisesAndAnUnpluggedOneCloses) {
    SKIP_ON_WINDOWS("pseudo-terminal for the far end of the line");
    SerialLine line;
    EXPECT_THROW(line.open("/dev/no-such-port"), Error);
    PseudoTerminal instrument;
    line.open(instrument.device());
    EXPECT_TRUE(line.isOpen());
    instrument.unplug();
    // The line notices the loss by itself while the event loop runs; nobody calls a close.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !line.isOpen(); }));
}

} // namespace
} // namespace zumis::test
