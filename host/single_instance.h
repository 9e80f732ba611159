#pragma once
// One running program per user. The first start takes a lock in a private
// per-user folder and listens on a local socket there; a later start finds
// the lock taken, hands its links to the running program over that socket
// and ends. Both ends check that the peer runs as the same user, so no other
// account (and no impostor socket) receives or sends links. A later start
// that connects and does not finish its message in time is cut off.
#include "host/hand_off.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <expected>
#include <memory>

namespace host {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  enum class Role { primary, handedOver };

  // `folder`: the per-user folder (created owner-only when missing); empty:
  // "brevisto" in the user's runtime folder.
  explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Becomes the running instance, or hands `links` to the one that runs.
  // An error means neither worked; the caller then runs on its own.
  std::expected<Role, QString> start(const QStringList& links,
                                     std::chrono::milliseconds wait = std::chrono::seconds(5));

  static QString default_folder();

  // How long a later start may take to send its whole message.
  void set_hand_off_timeout(std::chrono::milliseconds timeout) { hand_off_timeout_ = timeout; }

 signals:
  // A later start asked for the window; `links` may be empty.
  void activated(const QStringList& links);

 private:
  std::expected<void, QString> check_folder() const;
  void on_connection();

  QString folder_;
  std::chrono::milliseconds hand_off_timeout_ = std::chrono::seconds(5);
  std::unique_ptr<QLockFile> lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace host
