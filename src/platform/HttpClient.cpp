/*
 * Sends HTTP requests through libcurl's multi interface without blocking the caller, and encodes
 * forms and examines addresses. `Send` wraps a request in a `Transfer` and returns a shared
 * response that is filled in later. The network work happens in `Poll`, which has to be called
 * again and again until the response is done. `Poll` then fills the response and destroys the
 * transfer, while the caller's share of the response lives on.
 */
#include "platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <arpa/inet.h>

#include <curl/curl.h>
#include <fmt/format.h>

namespace
{
/// Far above any save; it keeps a broken server from filling the memory.
constexpr std::size_t largestBody = 16 << 20;

void AppendEncoded(std::string& text, std::string_view raw)
{
    for (const unsigned char byte : raw)
    {
        // The range test keeps `isalnum` from accepting bytes above ASCII under some locales. "a
        // b&c" becomes "a%20b%26c", with no "+" for a space.
        if (byte < 0x80 && (std::isalnum(byte) || std::string_view("-._~").find(byte) != text.npos))
            text += static_cast<char>(byte);
        else
            text += fmt::format("%{:02X}", byte);
    }
}

std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes libcurl end the transfer with a write error. A body of
    // exactly 16 MiB still passes.
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

/// One part of an address, as libcurl reads it; empty when the address has no such part or does not parse.
std::string PartOf(const std::string& url, CURLUPart part)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* value = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &value, 0) != CURLUE_OK)
        return {};
    std::string text = value;
    curl_free(value);
    return text;
}

bool IsLoopback(std::string host)
{
    std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (host == "localhost")
        return true;
    in_addr ip4{};
    if (inet_pton(AF_INET, host.c_str(), &ip4) == 1)
        return (ntohl(ip4.s_addr) >> 24) == 127;
    in6_addr ip6{};
    // An IPv6 host comes out of a URL in brackets, which `inet_pton` does not take: "[::1]" is
    // tried as "::1".
    const std::string bare = host.size() > 2 && host.front() == '[' ? host.substr(1, host.size() - 2) : host;
    return inet_pton(AF_INET6, bare.c_str(), &ip6) == 1 && IN6_IS_ADDR_LOOPBACK(&ip6);
}
} // namespace

std::string SchemeOf(const std::string& url)
{
    return PartOf(url, CURLUPART_SCHEME);
}

bool IsSentInTheClear(const std::string& url)
{
    const std::string scheme = SchemeOf(url);
    if (scheme == "https")
        return false;
    // An address that does not parse has an empty scheme and so counts as sent in the clear. Plain
    // http is exempt only when it stays on this machine.
    return scheme != "http" || !IsLoopback(PartOf(url, CURLUPART_HOST));
}

std::string UrlEncode(const HttpFields& fields)
{
    std::string text;
    for (const auto& [name, value] : fields)
    {
        if (!text.empty())
            text += '&';
        AppendEncoded(text, name);
        text += '=';
        AppendEncoded(text, value);
    }
    return text;
}

// One request under way. libcurl holds pointers to `received` and `headers`, so a transfer must
// stay at one address until its handle is cleaned up.
struct HttpClient::Transfer
{
    Transfer(const HttpRequest& request, float timeout)
    {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        // libcurl has to copy the form, since the encoded string is gone after this statement.
        // Setting it also makes the request a POST.
        if (request.form)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, UrlEncode(*request.form).c_str());
    }

    ~Transfer()
    {
        // The handle goes first because it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Finish(CURLcode result)
    {
        response->done = true;
        if (result != CURLE_OK)
        {
            // The bytes received so far are dropped, so a failed response has no body. A status
            // such as 404 is no failure here: it arrives with its body and no error.
            response->error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response->status = static_cast<int>(status);
        response->body = std::move(received);
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string received;
    std::shared_ptr<HttpResponse> response = std::make_shared<HttpResponse>();
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    if (!multi)
        return;
    // Handles leave `multi` before they are destroyed, and `multi` goes last. Responses still
    // awaited are never marked done.
    for (const auto& transfer : transfers)
        curl_multi_remove_handle(multi, transfer->easy);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpResponse> HttpClient::Send(const HttpRequest& request)
{
    // libcurl is started by the first request, so a client that never sends has nothing to clean
    // up.
    if (!multi)
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>(request, std::min(request.timeoutSeconds, longestTimeout));
    // Taken now, because `transfer` is empty once it has been moved into the list.
    const std::shared_ptr<HttpResponse> response = transfer->response;
    if (curl_multi_add_handle(multi, transfer->easy) == CURLM_OK)
        transfers.push_back(std::move(transfer));
    else
        transfer->Finish(CURLE_FAILED_INIT);
    return response;
}

void HttpClient::Poll()
{
    if (IsIdle())
        return;
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count))
    {
        const auto ended = std::ranges::find(transfers, message->easy_handle, &Transfer::easy);
        (*ended)->Finish(message->data.result);
        // Removing the handle invalidates `message`, so its result is read before this. Erasing
        // comes last, as it destroys the handle.
        curl_multi_remove_handle(multi, (*ended)->easy);
        transfers.erase(ended);
    }
}
