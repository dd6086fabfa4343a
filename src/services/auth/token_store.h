#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// The four keys of a stored session.
namespace AuthKeys {
inline const QString accessToken = QStringLiteral("auth.accessToken");
inline const QString refreshToken = QStringLiteral("auth.refreshToken");
inline const QString userEmail = QStringLiteral("auth.userEmail");
inline const QString userId = QStringLiteral("auth.userId");
inline QStringList all() {
    return {accessToken, refreshToken, userEmail, userId};
}
// The secrets among them: these never go to a plain file.
inline bool isSecret(const QString &key) {
    return key == accessToken || key == refreshToken;
}
} // namespace AuthKeys

// Where the session's keys are kept. Operations may complete later (the OS credential store
// answers asynchronously) and throw on a store failure.
class TokenStore {
public:
    virtual ~TokenStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace orvane
