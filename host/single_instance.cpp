#include "host/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// Far more links than a start is given; a longer message is cut off.
constexpr qint64 kMaxMessage = 64 * 1024;

// Whether the process at the other end of a connected local socket runs as this user.
bool peer_is_same_user(const QLocalSocket& socket) {
  ucred cred{};
  socklen_t len = sizeof(cred);
  const auto fd = static_cast<int>(socket.socketDescriptor());
  if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == geteuid();
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), folder_(folder.isEmpty() ? default_folder() : std::move(folder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::default_folder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (base.isEmpty()) base = QDir::tempPath() + QStringLiteral("/brevisto-%1").arg(geteuid());
  return base + QStringLiteral("/brevisto");
}

std::expected<void, QString> SingleInstance::check_folder() const {
  const QByteArray path = QFile::encodeName(folder_);
  if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(QStringLiteral("cannot create %1").arg(folder_));
  }
  struct stat st {};
  if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return std::unexpected(QStringLiteral("%1 is not a folder").arg(folder_));
  }
  // Another account's folder, or one that others may write, could hold an impostor socket.
  if (st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    return std::unexpected(QStringLiteral("%1 is not private to this user").arg(folder_));
  }
  return {};
}

std::expected<SingleInstance::Role, QString> SingleInstance::start(const QStringList& links,
                                                                   std::chrono::milliseconds wait) {
  if (auto ok = check_folder(); !ok) return std::unexpected(ok.error());
  const QString socket_path = folder_ + QStringLiteral("/instance.sock");
  lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/instance.lock"));
  lock_->setStaleLockTime(0);  // only a lock whose process is gone is stale
  if (lock_->tryLock(0)) {
    // The lock decides who runs, so a socket left behind is stale.
    QLocalServer::removeServer(socket_path);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socket_path)) {
      return std::unexpected(QStringLiteral("cannot listen: %1").arg(server_->errorString()));
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::on_connection);
    return Role::primary;
  }
  lock_.reset();
  // Another start holds the lock; it may still be setting up its socket.
  const QDeadlineTimer deadline(wait);
  QLocalSocket socket;
  for (;;) {
    socket.connectToServer(socket_path);
    if (socket.waitForConnected(200)) break;
    if (deadline.hasExpired()) return std::unexpected(QStringLiteral("the running instance does not answer"));
    QThread::msleep(50);
  }
  if (!peer_is_same_user(socket)) return std::unexpected(QStringLiteral("the running instance is not this user's"));
  socket.write(encode_hand_off(links));
  if (!socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 200)))) {
    return std::unexpected(QStringLiteral("cannot hand over the links"));
  }
  socket.disconnectFromServer();
  return Role::handedOver;
}

void SingleInstance::on_connection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    if (!peer_is_same_user(*socket)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto* buffer = new QByteArray;
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
    const auto drop = [socket] {
      socket->abort();
      socket->deleteLater();
    };
    // A start that does not finish its message in time is cut off.
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, socket, drop);
    deadline->start(hand_off_timeout_);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer, deadline, drop] {
      *buffer += socket->readAll();
      if (buffer->size() > kMaxMessage) return drop();
      auto decoded = decode_hand_off(*buffer);
      if (!decoded) return drop();
      if (!*decoded) return;
      deadline->stop();
      QStringList links;
      for (QString& link : **decoded) {
        if (!link.isEmpty()) links.push_back(std::move(link));
      }
      buffer->clear();
      socket->disconnectFromServer();
      emit activated(links);
    });
  }
}

}  // namespace host
