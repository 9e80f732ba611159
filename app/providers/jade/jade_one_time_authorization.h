#pragma once
// The user's authorisation of trading actions (accepting a quote, submitting
// an order), asked once and kept while a screen that trades watches it: the
// desktop markets page, the instant swap screen. The check itself (PIN or
// stored phrase) runs with the Jade's authorisation-in-progress flag
// raised. A refusal is not kept: the next action asks again. When the last
// watcher lets go the grant goes too, and an answer still on its way then
// is not kept.
#include "app/state/async.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace app::providers::jade {

class JadeOneTimeAuthorization : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool granted READ granted NOTIFY changed)

 public:
  // `check`: the user's check, the in-progress flag raised while it runs.
  explicit JadeOneTimeAuthorization(std::function<state::Async<bool>()> check, QObject* parent = nullptr);

  bool granted() const { return granted_; }
  // True at once while granted; otherwise the check's answer, kept when
  // it is a yes and someone still watches.
  state::Async<bool> authorize();

  // A screen that keeps the grant (counted).
  void watch();
  void unwatch();
  int watchers() const { return watchers_; }

 signals:
  void changed();

 private:
  std::function<state::Async<bool>()> check_;
  bool granted_ = false;
  int watchers_ = 0;
  // Which life of the grant an answer belongs to.
  std::uint64_t life_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::jade
