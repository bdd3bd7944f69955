#include "commonwidgets/placeserver.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

namespace common {

namespace {

constexpr quint32 kMagic = 0x53505043; // a place of the suite
constexpr int kWaitMs = 2000;
constexpr qint64 kMostBytes = 64 * 1024;

// A place as it comes over the socket: only the program's own options, each
// at most once.
bool acceptable(const ProgramInfo &program, const Place &place)
{
    if (place.isEmpty())
        return false;
    for (auto i = place.cbegin(); i != place.cend(); ++i) {
        const auto known = std::find_if(program.places.begin(), program.places.end(),
                                        [&](const PlaceOption &o) { return o.name == i.key(); });
        if (known == program.places.end() || i.value().size() > 1000)
            return false;
    }
    return true;
}

} // namespace

QString placeServerName(const QString &program, const QString &folder)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QByteArray where = QFileInfo(folder).canonicalFilePath().toUtf8();
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(where, QCryptographicHash::Sha1).toHex().left(16));
    return QDir(runtime).filePath(QStringLiteral("scripture-suite-%1-%2").arg(program, hash));
}

bool handPlaceToRunningCopy(const ProgramInfo &program, const QString &folder, const Place &place)
{
    QLocalSocket socket;
    socket.connectToServer(placeServerName(program.name, folder));
    if (!socket.waitForConnected(kWaitMs))
        return false; // no copy runs here
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << place;
    socket.write(message);
    if (!socket.waitForBytesWritten(kWaitMs))
        return false;
    // Taken only when the running copy says so; else this start shows it.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kWaitMs))
            return false;
    }
    return socket.read(1) == "1";
}

void acceptPlaces(const ProgramInfo &program, const QString &folder, QWidget *window,
                  std::function<void(const Place &)> show)
{
    auto *server = new QLocalServer(window);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = placeServerName(program.name, folder);
    if (!server->listen(name)) {
        // A socket left by a copy that was killed: nobody answers on it.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(200))
            return; // another copy serves this folder
        QLocalServer::removeServer(name);
        if (!server->listen(name))
            return;
    }
    QObject::connect(server, &QLocalServer::newConnection, window, [server, window, program, show] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, window, program, show] {
                if (socket->bytesAvailable() > kMostBytes) {
                    socket->abort();
                    return;
                }
                QDataStream in(socket->peek(kMostBytes));
                in.startTransaction();
                quint32 magic = 0;
                Place place;
                in >> magic >> place;
                if (!in.commitTransaction())
                    return; // more to come
                socket->readAll();
                const bool taken = magic == kMagic && acceptable(program, place);
                socket->write(taken ? "1" : "0");
                socket->flush();
                if (!taken)
                    return;
                // The program to the front first, so that a window the
                // place opens (raised as it opens) stays in front of it.
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
                window->activateWindow();
                show(place);
            });
        }
    });
}

} // namespace common
