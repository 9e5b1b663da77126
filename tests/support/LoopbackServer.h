#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A real HTTP server on a free port of this machine.
class LoopbackServer
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        /// The query and the body as they were sent.
        std::string query;
        std::string body;
        std::string authorization;
        /// Both of them, decoded.
        std::map<std::string, std::string> fields;
    };

    enum class Fault
    {
        None,
        /// Says nothing until the server ends.
        Silence,
        /// Promises more bytes than the body has, then hangs up.
        Truncation
    };

    struct Reply
    {
        std::string body{};
        int status = 200;
        Fault fault = Fault::None;
    };

    /// `answer` runs on the server's threads, for one request at a time.
    explicit LoopbackServer(std::function<Reply(const Request&)> answer);
    ~LoopbackServer();

    std::string Url() const;
    /// An address at which connections are refused.
    static std::string DeadUrl() { return "http://127.0.0.1:1"; }
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};
