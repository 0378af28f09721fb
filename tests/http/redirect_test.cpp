// Where answers may lead on to.
#include "tests/http/Encodings.h"
#include "tests/http/ScriptedServer.h"
#include "tests/http/Ways.h"

#include <gtest/gtest.h>

using http::Failure;

namespace {

std::string leadingTo(const std::string& location, const std::string& rest = "Content-Length: 0\r\n\r\n")
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\n" + rest;
}

std::string pathOf(const std::string& head)
{
    const std::size_t begin = head.find(' ') + 1;
    return head.substr(begin, head.find(' ', begin) - begin);
}

// "/target" is there, and "/down/N" leads N times further to it; everything else is answered as told.
ScriptedServer::Script leading(const std::string& answer)
{
    return [answer](ServerConnection& connection) {
        for (std::string head; !(head = connection.readHead()).empty();) {
            const std::string path = pathOf(head);
            const int left = path.starts_with("/down/") ? std::stoi(path.substr(6)) : -1;
            if (path == "/target" || left == 0)
                connection.send(answerOf("body"));
            else if (left > 0)
                connection.send(leadingTo("/down/" + std::to_string(left - 1)));
            else if (!connection.send(answer) || answer.find("Content-Length: 0") == std::string::npos)
                return;
        }
    };
}

Answer askFor(Way way, const std::string& answer, const std::string& path = "/dir/start")
{
    const ScriptedServer server(leading(answer));
    return ask(way, requestOf(way, server.url(path)));
}

std::vector<std::string> pathsAfter(const std::string& answer)
{
    const ScriptedServer server(leading(answer));
    ask(Way::Index, requestOf(Way::Index, server.url("/dir/start")));
    std::vector<std::string> paths;
    for (const std::string& request : server.requests())
        paths.push_back(pathOf(request));
    return paths;
}

} // namespace

TEST(RedirectTest, shouldFollowEveryKind)
{
    for (const std::string code : { "301", "302", "303", "307", "308" }) {
        const std::string head = "HTTP/1.1 " + code + " Moved\r\nLocation: /target\r\nContent-Length: 0\r\n\r\n";
        for (const Way way : everyWay) {
            const Answer answer = askFor(way, head);
            EXPECT_EQ(answer.body, "body") << code << way;
            EXPECT_EQ(answer.outcome.status, 200) << code << way;
        }
    }
}

TEST(RedirectTest, shouldFollowRelativeLocations)
{
    EXPECT_EQ(pathsAfter(leadingTo("/target")).back(), "/target");
    EXPECT_EQ(pathsAfter(leadingTo("../target")).back(), "/target");
    EXPECT_EQ(pathsAfter(leadingTo("./../target")).back(), "/target");
    EXPECT_EQ(pathsAfter(leadingTo("down/0")).at(1), "/dir/down/0");
    EXPECT_EQ(pathsAfter(leadingTo("?query")).at(1), "/dir/start?query");
}

TEST(RedirectTest, shouldFollowToAnotherServer)
{
    const ScriptedServer other(leading(""));
    for (const Way way : everyWay) {
        EXPECT_EQ(askFor(way, leadingTo(other.url("/target"))).body, "body") << way;
        EXPECT_EQ(askFor(way, leadingTo("//127.0.0.1:" + std::to_string(other.port()) + "/target")).body, "body");
    }
}

TEST(RedirectTest, shouldEncodeBlanksAndLettersBeyondASCII)
{
    EXPECT_EQ(pathsAfter(leadingTo("/two words")).at(1), "/two%20words");
    EXPECT_EQ(pathsAfter(leadingTo("two words?a b")).at(1), "/dir/two%20words?a+b");
    const ScriptedServer other(leading(leadingTo("/target")));
    EXPECT_EQ(askFor(Way::Index, leadingTo(other.url("/two words"))).body, "body");
    EXPECT_EQ(pathOf(other.requests().front()), "/two%20words");
    EXPECT_EQ(pathsAfter(leadingTo("/caf\xc3\xa9")).at(1), "/caf%c3%a9");
}

TEST(RedirectTest, shouldKeepEncodedLineEndsEncoded)
{
    EXPECT_EQ(pathsAfter(leadingTo("/a%0d%0aX-Own:%20b")).at(1), "/a%0d%0aX-Own:%20b");
}

TEST(RedirectTest, shouldFollowTwentyTimesAndNoMore)
{
    for (const Way way : everyWay) {
        EXPECT_EQ(askFor(way, "", "/down/20").body, "body") << way;
        EXPECT_EQ(askFor(way, "", "/down/21").outcome.failure, Failure::BadRedirect) << way;
    }
}

TEST(RedirectTest, shouldEndCircles)
{
    for (const Way way : everyWay)
        EXPECT_EQ(askFor(way, leadingTo("start")).outcome.failure, Failure::BadRedirect) << way;
    EXPECT_EQ(pathsAfter(leadingTo("start")).size(), 21);
}

TEST(RedirectTest, shouldLeadNowhereButToTheWeb)
{
    for (const std::string location :
        { "file:///etc/passwd", "FILE:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "data:,text",
            "javascript:1", "http://", "http://:80/", "http://127.0.0.1:99999/", "https:///" })
        for (const Way way : everyWay) {
            const Answer answer = askFor(way, leadingTo(location));
            EXPECT_EQ(answer.outcome.failure, Failure::BadRedirect) << location << way;
            EXPECT_EQ(answer.outcome.status, 302) << location << way;
            EXPECT_EQ(answer.body, "") << location << way;
        }
}

TEST(RedirectTest, shouldTakeNoCredentialsAlong)
{
    const ScriptedServer other(leading(""));
    const std::string there = "http://user:secret@127.0.0.1:" + std::to_string(other.port()) + "/target";
    EXPECT_EQ(askFor(Way::Index, leadingTo(there)).body, "body");
    EXPECT_EQ(other.requests().front().find("uthorization"), std::string::npos);
}

TEST(RedirectTest, shouldNotShowTheBodyOfAnAnswerThatLeadsOn)
{
    const std::string small = leadingTo("/target", "Content-Length: 5\r\n\r\nmoved");
    const std::string cut = leadingTo("/target", "Content-Length: 6\r\n\r\nmoved");
    const std::string broken = leadingTo("/target", "Transfer-Encoding: chunked\r\n\r\nmoved");
    const std::string large = leadingTo("/target", "\r\n" + std::string(1000000, 'x'));
    for (const std::string& answer : { small, cut, broken, large })
        for (const Way way : everyWay)
            EXPECT_EQ(askFor(way, answer).body, "body") << way;
}

TEST(RedirectTest, shouldNotReadAnEndlessBodyOfAnAnswerThatLeadsOn)
{
    const ScriptedServer target(leading(""));
    const ScriptedServer server([&](ServerConnection& connection) {
        connection.readHead();
        bool isThere = connection.send(leadingTo(target.url("/target"), "\r\n"));
        while (isThere)
            isThere = connection.send(std::string(4096, 'x'));
    });
    for (const Way way : everyWay)
        EXPECT_EQ(ask(way, requestOf(way, server.url())).body, "body") << way;
}

TEST(RedirectTest, shouldStayOnAConnectionWhoseAnswerThatLeadsOnHasABodyOfSixteenKibibytesAndNoMore)
{
    constexpr std::size_t mostRead = 16384;
    const TlsIdentity identity;
    for (const std::size_t size : { mostRead, mostRead + 1 }) {
        const std::string length = "Content-Length: " + std::to_string(size) + "\r\n\r\n";
        const std::string moved = leadingTo("/target", length + std::string(size, 'x'));
        const ScriptedServer server(
            [&](ServerConnection& connection) {
                for (std::string head; !(head = connection.readHead()).empty();)
                    connection.send(pathOf(head) == "/target" ? answerOf("body") : moved);
            },
            &identity);
        http::Request request = requestOf(Way::Index, server.url("/start"));
        request.authorities = identity.authorities();
        EXPECT_EQ(ask(Way::Index, request).body, "body") << size;
        EXPECT_EQ(server.connectionCount(), size == mostRead ? 1 : 2) << size;
    }
}

TEST(RedirectTest, shouldNotCountTheBodyOfAnAnswerThatLeadsOnToThatOfTheNext)
{
    const ScriptedServer server(leading(leadingTo("/target", "Content-Length: 3\r\n\r\nfar")));
    for (const Way way : everyWay) {
        http::Request request = requestOf(way, server.url());
        request.limits.largestBody = 4;
        EXPECT_EQ(ask(way, request).body, "body") << way;
    }
}

TEST(RedirectTest, shouldTakeAnEmptyLocationForNone)
{
    const Answer answer = askFor(Way::Icon, leadingTo("", "Content-Length: 5\r\n\r\nmoved"));
    EXPECT_EQ(answer.outcome.failure, Failure::None);
    EXPECT_EQ(answer.body, "moved");
}

TEST(RedirectTest, shouldNotFollowWhereAnOrdinaryAnswerPoints)
{
    for (const std::string code : { "200", "201", "300", "304" }) {
        const std::string head = "HTTP/1.1 " + code + " Here\r\nLocation: /target\r\nContent-Length: 0\r\n\r\n";
        EXPECT_EQ(askFor(Way::Icon, head).outcome.status, std::stoi(code));
    }
}
