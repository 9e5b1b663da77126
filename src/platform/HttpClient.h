#pragma once

#include "platform/PerRun.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Named texts in a fixed order: headers, a query or a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", with names and values percent-encoded.
std::string UrlEncode(const HttpFields& fields);

/// Whether what is sent to the address crosses a network as it is: plain http (the scheme a bare host name gets) to
/// any host but this machine itself. An address that does not parse counts as such.
bool IsSentInTheClear(const std::string& url);
/// The scheme that the address is sent with, in small letters ("http" for a bare host name); empty when it does not
/// parse.
std::string SchemeOf(const std::string& url);

/// A GET, or with a form a POST.
struct HttpRequest
{
    std::string url;
    HttpFields headers{};
    std::optional<HttpFields> form{};
    float timeoutSeconds = 15;
};

/// Filled in by `HttpClient::Poll`.
struct HttpResponse
{
    bool done = false;
    /// 0, with an empty body, when no whole answer came: `error` says why.
    int status = 0;
    std::string body;
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS that never block. Certificates are checked; redirects are not followed.
class HttpClient : public PerRun<HttpClient>
{
public:
    HttpClient();
    ~HttpClient();

    std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);
    /// Moves every request on as far as it can without waiting. Free when there is none.
    void Poll();
    bool IsIdle() const { return transfers.empty(); }

    /// No request waits longer than this, whatever it asks for.
    float longestTimeout = 60;

private:
    struct Transfer;

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};
