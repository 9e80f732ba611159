#pragma once
// The unlock state of a Jade wallet's device, as wallet, swap and market
// code reads it before the device would sign: unlocked for every wallet that
// is not a Jade wallet; for a Jade wallet locked at first, unlocked by the
// device's answer to an unlock request, and locked again 300 seconds after
// the last request (a restartable timer). Code that finds it anything but
// unlocked asks the device to unlock instead of going on.
#include "app/brevisto_protobuf/messages.h"
#include "app/providers/wallet/services.h"
#include "brevisto_common/ws/clock.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace app::providers::jade {

namespace pb = ::brevisto::proto;

class JadeLockRepository : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kLockAfter{300};

  struct Deps {
    std::shared_ptr<brevisto_common::ws::Clock> clock;
    std::function<bool()> is_jade_wallet;
    // Hands a request to the client facade.
    std::function<void(const pb::To&)> send;
  };
  explicit JadeLockRepository(Deps deps, QObject* parent = nullptr);
  ~JadeLockRepository() override;

  bool is_jade_wallet() const { return deps_.is_jade_wallet && deps_.is_jade_wallet(); }
  // The state as it stands; unlocked whenever the wallet is not a Jade wallet.
  wallet::JadeLockState lockState() const;
  bool unlocked() const { return lockState().kind == wallet::JadeLockState::Kind::unlocked; }
  // Asks the device to unlock, in a task after the caller's step, and
  // restarts the lock timer; a wallet that is not a Jade wallet only logs.
  void refreshJadeLockState();
  // Restarts the 300-second timer from now.
  void extendTimer();

  // The device's answer to an unlock request.
  void set_state(const wallet::JadeLockState& s);
  // Starts over as a new wallet does: locked for a Jade wallet, its timer
  // running; unlocked otherwise.
  void rebuild();
  // The user has seen the unlock error: locked again.
  void dismiss_error();
  // The state held, whatever the wallet (the text of an error).
  const wallet::JadeLockState& held() const { return state_; }

 signals:
  void changed();

 private:
  void assign(wallet::JadeLockState next);

  Deps deps_;
  wallet::JadeLockState state_;
  std::optional<std::uint64_t> timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::jade
