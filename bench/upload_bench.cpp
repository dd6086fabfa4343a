// Resident memory while an album of large WAV files is uploaded through the API client to a
// server on 127.0.0.1 that reads and drops what it receives. Two ways of sending the same
// files: "stream" (file parts read from their files as the request goes out, as the studio
// sends them) and "whole" (each file read into memory first and sent from there, as picked
// files once were). Each way runs in a child process of its own (this program with --mode);
// the parent prints each child's resident memory before the upload, its peak (VmHWM) and the
// time the upload took.
//   cmake --build build --target upload_bench && build/bench/upload_bench
// Options: --files N (4)  --mb M (90: each file's size in MiB; the files are sparse)
#include "fixtures/await.h"
#include "process_memory.h"
#include "services/api/api_client.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>

using namespace orvane;

namespace {

using bench::selfKiB;

// Takes one request at a time, keeps only its head, counts and drops its body, then answers
// 201 with a small JSON object.
class SinkServer : public QTcpServer {
public:
    qint64 received = 0;

protected:
    void incomingConnection(qintptr handle) override {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        auto head = std::make_shared<QByteArray>();
        auto remaining = std::make_shared<qint64>(-1);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head, remaining] {
            while (socket->bytesAvailable() > 0) {
                if (*remaining < 0) {
                    head->append(socket->read(4096));
                    const qsizetype end = head->indexOf("\r\n\r\n");
                    if (end < 0)
                        continue;
                    qint64 length = 0;
                    for (const QByteArray &line : head->left(end).split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    const qint64 already = head->size() - end - 4;
                    received += already;
                    *remaining = length - already;
                } else {
                    const qint64 n = socket->read(64 * 1024).size();
                    received += n;
                    *remaining -= n;
                }
                if (*remaining == 0) {
                    socket->write("HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n"
                                  "Content-Length: 2\r\nConnection: close\r\n\r\n{}");
                    socket->disconnectFromHost();
                    return;
                }
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

int runChild(const QString &mode, int files, qint64 fileBytes) {
    QTemporaryDir dir;
    QList<QString> paths;
    for (int i = 0; i < files; ++i) {
        QFile f(dir.filePath(QStringLiteral("track%1.wav").arg(i)));
        if (!f.open(QIODevice::WriteOnly) || !f.resize(fileBytes))
            return 2;
        paths.append(f.fileName());
    }
    SinkServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 2;
    auto client = std::make_shared<ApiClient>(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    const qint64 before = selfKiB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    QList<MultipartPart> parts{{QStringLiteral("tracks_meta"), "[]", std::nullopt, {}}};
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (mode == QLatin1String("whole")) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return 2;
            parts.append(MultipartPart{QStringLiteral("audio_files"), f.readAll(), name, {}});
        } else {
            parts.append(MultipartPart{QStringLiteral("audio_files"), {}, name, path});
        }
    }
    try {
        test::await(
            client->postMultipart(QStringLiteral("/api/v1/albums/a1/tracks"), std::move(parts)),
            600000);
    } catch (const std::exception &e) {
        std::printf("error: %s\n", e.what());
        return 1;
    }
    std::printf("%lld %lld %lld %lld\n", before, selfKiB("VmHWM"), timer.elapsed(),
                server.received);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"mode", "stream or whole (a child's run)", "mode"});
    parser.addOption({"files", "number of files", "n", "4"});
    parser.addOption({"mb", "size of each file in MiB", "mb", "90"});
    parser.process(app);
    const int files = parser.value("files").toInt();
    const qint64 fileBytes = parser.value("mb").toLongLong() * 1024 * 1024;
    if (parser.isSet("mode"))
        return runChild(parser.value("mode"), files, fileBytes);

    std::printf("album of %d files of %lld MiB (%lld MiB in all)\n", files, fileBytes >> 20,
                (fileBytes * files) >> 20);
    std::printf("%-8s %12s %12s %10s %14s\n", "mode", "RSS before", "peak RSS", "time", "received");
    for (const QString &mode : {QStringLiteral("stream"), QStringLiteral("whole")}) {
        QProcess child;
        child.start(
            QCoreApplication::applicationFilePath(),
            {"--mode", mode, "--files", QString::number(files), "--mb", parser.value("mb")});
        child.waitForFinished(-1);
        const QList<QByteArray> f = child.readAllStandardOutput().trimmed().split(' ');
        if (child.exitCode() != 0 || f.size() != 4) {
            std::printf("%-8s failed (exit %d)\n", qPrintable(mode), child.exitCode());
            continue;
        }
        std::printf("%-8s %8lld MiB %8lld MiB %7.1f s %10lld MiB\n", qPrintable(mode),
                    f[0].toLongLong() / 1024, f[1].toLongLong() / 1024, f[2].toDouble() / 1000.0,
                    f[3].toLongLong() >> 20);
    }
    return 0;
}
