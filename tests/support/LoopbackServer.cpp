/*
 * Runs an HTTP server on a thread of its own, hands each parsed request to the test's answer
 * function, and sends the reply or breaks off as its fault says. One mutex guards the answer, the
 * list of requests and the ended flag.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

struct LoopbackServer::State
{
    void Serve(const httplib::Request& raw, httplib::Response& response, std::string body)
    {
        const std::size_t mark = raw.target.find('?');
        Request request{raw.method,
                        raw.path,
                        mark == raw.target.npos ? "" : raw.target.substr(mark + 1),
                        std::move(body),
                        raw.get_header_value("Authorization"),
                        {}};
        httplib::Params fields;
        httplib::detail::parse_query_text(request.query + "&" + request.body, fields);
        // A name that occurs twice keeps just one value in this map.
        request.fields.insert(fields.begin(), fields.end());

        std::unique_lock lock(mutex);
        requests.push_back(request);
        const Reply reply = answer(request);
        // Waiting releases the mutex, so other requests are still answered. The flag is tested
        // first, so a server already ending is not waited for.
        if (reply.fault == Fault::Silence)
            ending.wait(lock, [this] { return ended; });

        response.status = reply.status;
        // Owns a copy of the text, because httplib calls it after Serve has returned and the reply
        // is gone. Returning false breaks the connection.
        const auto sendAndHangUp = [text = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(text.data(), text.size());
            return false;
        };
        // A body of 20 bytes is announced as 120, so the client sees the transfer end early.
        if (reply.fault == Fault::Truncation)
            response.set_content_provider(reply.body.size() + 100, "application/json", sendAndHangUp);
        else
            response.set_content(reply.body, "application/json");
    }

    std::function<Reply(const Request&)> answer;
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ending;
    bool ended = false;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> answer) : state(std::make_unique<State>())
{
    state->answer = std::move(answer);
    httplib::Server& server = state->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { state->Serve(request, response, ""); });
    // Read by hand, because the library refuses a form as large as a save.
    server.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* bytes, std::size_t count) { return !body.append(bytes, count).empty(); });
        state->Serve(request, response, std::move(body));
    });
    // Binding before the thread starts means that the port is known once the constructor returns.
    state->port = server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    // Stopping has no effect on a server that is not running yet, and the destructor's join would
    // then hang.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Silent requests must be woken before the join, or their threads would hold it up for
        // ever.
        const std::lock_guard lock(state->mutex);
        state->ended = true;
    }
    state->ending.notify_all();
    state->server.stop();
    state->thread.join();
}

std::string LoopbackServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(state->port);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(state->mutex);
    return state->requests;
}
