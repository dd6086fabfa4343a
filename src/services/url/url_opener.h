#pragma once

#include <QUrl>

namespace orvane {

// Opens web pages in the external browser and "mailto:" links in the mail client. Behind an
// interface so tests can record what would have been opened.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Whether the system has something that can open this address.
    virtual bool canOpen(const QUrl &url) = 0;
    // Opens the address outside the application; false when nothing took it.
    virtual bool open(const QUrl &url) = 0;
};

// The desktop's own handlers (default browser, mail client).
class DesktopUrlOpener : public UrlOpener {
public:
    bool canOpen(const QUrl &url) override;
    bool open(const QUrl &url) override;
};

} // namespace orvane
