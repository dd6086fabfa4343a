#pragma once

#include "services/url/link_policy.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace orvane {

class UrlOpener;

// The one way out of the application to the browser or the mail client: the policy, then the
// desktop's opener. The scope keeps one for the run and the screens hand it to the objects
// they create; tests replace the opener and the policy behind it.
class ExternalLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("External links belong to AppScope")

public:
    ExternalLinks(std::shared_ptr<UrlOpener> opener, LinkPolicy policy, QObject *parent = nullptr);
    ~ExternalLinks() override;

    void setOpener(std::shared_ptr<UrlOpener> opener);
    void setPolicy(LinkPolicy policy);

    // Opens the address; otherwise says why not (refused, or nothing took it).
    std::optional<QString> open(const QUrl &url) const;
    // For the views: whether the address was handed over.
    Q_INVOKABLE bool openLink(const QUrl &url) const { return !open(url); }

private:
    std::shared_ptr<UrlOpener> opener_;
    LinkPolicy policy_;
};

} // namespace orvane
