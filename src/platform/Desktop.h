#pragma once

#include "platform/PerRun.h"

#include <string>
#include <vector>

/// The clipboard and the browser.
class Desktop : public PerRun<Desktop>
{
public:
    /// Until this is called, as in the tool and the tests, requests are only recorded.
    void Connect() { connected = true; }

    void CopyToClipboard(const std::string& text);
    /// Hands an address to the system's opener, never to a shell. An empty one opens nothing.
    void OpenLink(const std::string& address);

    const std::string& LastCopied() const { return copied; }
    const std::vector<std::string>& OpenedLinks() const { return opened; }

private:
    bool connected = false;
    std::string copied;
    std::vector<std::string> opened;
};
