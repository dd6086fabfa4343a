/*
 * Runs the server as a console process: the arguments become settings, which lead either to making
 * an update key and printing its public part, or to starting the platform and entering the event
 * loop. Status 2 means bad arguments, status 1 a failed step, and the reason goes to stderr.
 */
#include "platform.h"
#include "update_signing.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    // Images are drawn with QPainter, which needs a GUI application but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvane-devplatform"));

    orvane::platform::Settings settings;
    QString error;
    if (!settings.parse(QCoreApplication::arguments(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (!settings.makeUpdateKey.isEmpty()) {
        const std::optional<QString> publicKey =
            orvane::platform::UpdateSigning::ensureKey(settings.makeUpdateKey, &error);
        if (!publicKey) {
            std::fprintf(stderr, "orvane-devplatform: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("%s\n", qPrintable(*publicKey));
        return 0;
    }
    orvane::platform::Platform platform(std::move(settings));
    if (!platform.start(&error)) {
        std::fprintf(stderr, "orvane-devplatform: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("orvane-devplatform listening on %s\n", qPrintable(platform.baseUrl()));
    // Stdout is usually block-buffered when piped, so without the flush a waiting parent process
    // might not see the address.
    std::fflush(stdout);
    return app.exec();
}
