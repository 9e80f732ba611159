/*
 * Drives real client connections against a scripted AmpBackend and checks them from three sides:
 * the replies to commands, the events collected in Events, and the backend's own record of calls
 * and arguments. Most tests connect through the fixture, wait for a known call count or event with
 * eventually(), then make the backend fail, stall or lie. Call and event counts add up over all
 * connections of a test, so the expected numbers depend on the order of the steps. Expected
 * addresses are derived locally from the account's keys, not taken from the backend's answers.
 */
#include "brevisto_amp/connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"
#include "brevisto_amp/keys.h"
#include "brevisto_amp/sw_signer.h"
#include "elements/ecdsa.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/amp/amp_backend.h"
#include "testing/electrum/socks5_relay.h"
#include "zkp/unblind.h"

namespace brevisto_amp {
namespace {

using namespace std::chrono_literals;
using brevisto_testing::amp::AmpBackend;
using brevisto_testing::amp::BackendTx;
using brevisto_testing::amp::BackendUtxo;
using brevisto_testing::amp::Fault;

// The fixture dereferences the result of SwSigner::create without a check, so this has to stay a
// phrase with a valid checksum. Both the user's keys and the master blinding key of nearly every
// test follow from it.
constexpr std::string_view kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Lines go to standard error when AMP_TEST_LOG is set (a debugging aid).
struct StderrLogger : base::log::Logger {
  bool enabled(base::log::Level, std::string_view) const override { return true; }
  void write(base::log::Level level, std::string_view target, std::string_view message) override {
    fmt::print(stderr, "{} {}: {}\n", base::log::level_name(level), target, message);
  }
  base::log::Level max_level() const override { return base::log::Level::Trace; }
};
// The lambda runs while the file's globals are initialised, so the logger is in place before the
// first test starts. The logger is a function static and outlives the lambda; the bool only gives
// the initialiser something to store.
const bool kLogInstalled = [] {
  static StderrLogger logger;
  if (std::getenv("AMP_TEST_LOG")) base::log::set_logger(&logger);
  return true;
}();

// Keeps the lines written while it is installed. It is never destroyed, so
// a connection thread's late line cannot reach a dead logger.
struct LineLogger : base::log::Logger {
  // Lines of an earlier use are cleared before the logger goes in, so a test sees only its own.
  // Pair each call with uninstall(): a second installed() in between would overwrite previous, and
  // the logger that stood before could no longer be put back.
  static LineLogger& installed() {
    static auto& logger = *new LineLogger;
    {
      std::lock_guard lock(logger.mutex);
      logger.lines.clear();
    }
    logger.previous = base::log::set_logger(&logger);
    return logger;
  }
  void uninstall() { base::log::set_logger(previous); }
  bool enabled(base::log::Level, std::string_view) const override { return true; }
  void write(base::log::Level, std::string_view, std::string_view message) override {
    std::lock_guard lock(mutex);
    lines.emplace_back(message);
  }
  base::log::Level max_level() const override { return base::log::Level::Trace; }
  // Compares whole lines, not parts of them, so a test has to spell out the full message,
  // including counts such as "(101, at most 100)".
  bool has(std::string_view line) const {
    std::lock_guard lock(mutex);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  base::log::Logger* previous = nullptr;
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

// Polls every 5 ms on the calling thread and returns as soon as pred holds. The last call after
// the limit catches a condition that came true during the final sleep, and means that pred runs at
// least once even with a limit of zero. As pred may run many times, it should only look at state,
// not change it.
template <typename Pred>
bool eventually(Pred pred, std::chrono::milliseconds limit = 60s) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (pred()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return pred();
}

// Collects events from the connection threads for the test thread to read. The sink captures this,
// so the object must stay where it is and outlive every runtime that may still report into it.
// Readers get copies made under the lock, which stay valid while further events arrive.
class Events {
 public:
  AmpEventSink sink() {
    return [this](AmpEvent e) {
      std::lock_guard lock(mutex_);
      events_.push_back(std::move(e));
    };
  }
  std::vector<AmpEvent> all() const {
    std::lock_guard lock(mutex_);
    return events_;
  }
  template <class E>
  std::size_t count() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : events_) n += std::holds_alternative<E>(e.value);
    return n;
  }
  template <class E>
  std::optional<E> last() const {
    std::lock_guard lock(mutex_);
    // Searches from the newest event backwards, so the result is the latest E even when events of
    // other kinds came after it.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
      if (auto* e = std::get_if<E>(&it->value)) return *e;
    }
    return std::nullopt;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<AmpEvent> events_;
};

// All the bytes are equal, so the id reads the same in either byte order and can be used unchanged
// both in binary outputs and in the hex asset tags of the history.
elements::Hash256 asset_a() {
  elements::Hash256 a{};
  a.fill(0xaa);
  return a;
}

class AmpConnectionTest : public ::testing::Test {
 protected:
  // Declared first: the runtime's tasks report into it until the runtime is gone.
  Events events_;
  brevisto_common::ws::Runtime runtime_{2};
  // The backend goes before the runtime at the end of a test, since members are destroyed in
  // reverse order. Tests that need another backend replace this one before they connect, and
  // keys() then picks up the new service key.
  std::unique_ptr<AmpBackend> backend_ = std::make_unique<AmpBackend>(false, AmpNetwork::LiquidTestnet);
  std::shared_ptr<SwSigner> signer_ = std::make_shared<SwSigner>(*SwSigner::create(kPhrase, AmpNetwork::LiquidTestnet));
  // connect() puts this and the two members below into the options of each new connection, so a
  // test has to set them before it connects.
  std::shared_ptr<brevisto_common::ws::Clock> clock_;
  AmpListBounds bounds_;
  std::function<void(std::function<void()>)> run_aside_;

  // Each connection made here reports into the same events_, so counts such as that of
  // Disconnected run on through a whole test and do not start again with a second connection.
  std::expected<AmpHandle, AmpError> connect(AmpLogin login, std::optional<brevisto_types::ProxyAddress> proxy = {}) {
    return amp_connect_wait(runtime_, std::move(login), events_.sink(), proxy, 20s,
                            AmpConnectOptions{backend_->profile(), clock_, bounds_, run_aside_});
  }
  std::expected<AmpHandle, AmpError> connect_full() { return connect(AmpLogin{signer_}); }

  // Gathers what an address is derived from: the user's branch key, the backend's service key and
  // the master blinding key. Tests derive with it on their own and compare, so an address the
  // backend made up would not pass. It reads backend_ on each call and must follow any replacement
  // of it.
  AccountKeys keys(std::uint32_t subaccount = 1) {
    return AccountKeys{*user_branch_xpub(*signer_, subaccount), backend_->service_xpub(),
                       *signer_->master_blinding_key(), AmpNetwork::LiquidTestnet};
  }

  // Each successful call uses up one pointer. A first login takes 1 to 20 for the addresses it
  // uploads, so the first call after it normally gives 21 and the next one 22.
  AmpAddress new_address(const AmpHandle& h) {
    auto a = amp_call<AmpAddress>(h, "new address", [](auto r) { return Command{Command::NewAddress{r}}; });
    EXPECT_TRUE(a) << a.error().text();
    return *a;
  }
};

TEST_F(AmpConnectionTest, FirstLoginRegistersCreatesTheSubaccountAndUploadsAddresses) {
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  // The backend's record can still grow after the connect returns, so the test waits for eight
  // entries and then compares just those, whatever has been added behind them.
  ASSERT_TRUE(eventually([&] { return backend_->calls().size() >= 8; }));
  const auto calls = backend_->calls();
  const std::vector<std::string> start(calls.begin(), calls.begin() + 8);
  // An unknown wallet fails its first authentication, registers, and has to fetch a new challenge
  // before it authenticates again. The last entry is compared with itself because its topic ends
  // in a wallet id; the line after the comparison checks its fixed prefix instead.
  EXPECT_EQ(start, (std::vector<std::string>{
                       "com.greenaddress.login.get_trezor_challenge", "com.greenaddress.login.authenticate",
                       "com.greenaddress.login.register", "com.greenaddress.login.get_trezor_challenge",
                       "com.greenaddress.login.authenticate", "com.greenaddress.txs.create_subaccount_v2",
                       "subscribe:com.greenaddress.blocks", calls[7]}));
  EXPECT_TRUE(calls[7].starts_with("subscribe:com.greenaddress.txs.wallet_"));
  auto connected = events_.last<AmpEvent::Connected>();
  ASSERT_TRUE(connected);
  EXPECT_EQ(connected->subaccount, 1u);
  EXPECT_TRUE(connected->gaid.starts_with("GA"));
  // The indexes read the first call, its fourth argument and that argument's first element: the
  // user's public key at the hardened path 3'/1', where 1 is the new subaccount.
  EXPECT_EQ(backend_->call_args("com.greenaddress.txs.create_subaccount_v2")[0][3][0],
            signer_->xpub(std::vector<std::uint32_t>{3 | elements::kHardened, 1 | elements::kHardened})->to_string());
  ASSERT_TRUE(backend_->wait_calls("com.greenaddress.txs.upload_authorized_assets_confidential_address", 1));
  // One fund call is made for each address, and the 20 addresses then travel in a single upload.
  // Waiting for the upload first is what makes the count of 20 final.
  EXPECT_EQ(backend_->count("com.greenaddress.vault.fund"), 20u);
  EXPECT_EQ(backend_->call_args("com.greenaddress.txs.upload_authorized_assets_confidential_address")[0][1].size(),
            20u);
  EXPECT_EQ(backend_->call_args("com.greenaddress.vault.fund")[0].dump(), R"([1,true,"p2wsh"])");

  // A second connection logs straight in and numbers its requests on.
  h = std::unexpected(AmpError::protocol("dropped"));
  // Storing an error in h destroyed the handle it held, and that ends the connection. The test
  // waits for the event so that the second login does not overlap the first connection.
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 1; }));
  auto again = connect_full();
  ASSERT_TRUE(again) << again.error().text();
  EXPECT_EQ(backend_->count("com.greenaddress.login.register"), 1u);
  // The ids of both connections are in this list, so the strict comparison also covers the step
  // from the first to the second: starting again at a low number would fail it.
  const auto ids = backend_->request_ids();
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_LT(ids[i - 1], ids[i]);
  // Events name their connection.
  const auto all = events_.all();
  EXPECT_NE(all.front().connection, all.back().connection);
  EXPECT_EQ(all.back().connection, again->connection());
}

TEST_F(AmpConnectionTest, AddressesAreCheckedAndOutputsUnblinded) {
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  const auto a = new_address(*h);
  EXPECT_EQ(a.pointer, 21u);  // after the 20 uploaded ones
  EXPECT_EQ(a.user_path, user_path(1, 21));
  const auto k = keys();
  const auto derived = *derive_account_address(k, 21);
  EXPECT_EQ(a.address, derived.address);

  // An explicit output, a confidential one, one of a foreign key, and one
  // that claims an address it does not pay to.
  BackendUtxo plain{{}, 0, 21, 7, {}};
  // In the order given, the fields are the txid, the output index, the address pointer, the block
  // height and the output. This one is confirmed at height 7; the confidential one below has no
  // height.
  plain.txid.fill(1);
  plain.output.asset = elements::ConfidentialAsset::from_id(asset_a());
  plain.output.value = elements::ConfidentialValue::from_amount(1000);
  plain.output.script_pubkey = derived.script_pubkey;

  BackendUtxo secret{{}, 1, 21, std::nullopt, {}};
  secret.txid.fill(2);
  zkp::Bytes32 abf{}, vbf{}, eph{};
  abf.fill(3);
  vbf.fill(4);
  eph.fill(5);
  // Blinding to the public key inside the derived address lets the client find the matching secret
  // through its master blinding key. The blinding factors are fixed so that the recovered asset
  // factor can be compared with abf later on.
  auto blinded = zkp::blind_output(asset_a(), 250, abf, vbf, *derived.address.blinding_pubkey, eph,
                                   derived.script_pubkey);
  ASSERT_TRUE(blinded);
  // The three commitments go into the output and the range proof into its witness. The client
  // needs the nonce commitment and the proof together to recover the amount 250; the value
  // commitment alone does not reveal it.
  secret.output.asset = *elements::ConfidentialAsset::from_bytes(blinded->asset_commitment.bytes());
  secret.output.value = *elements::ConfidentialValue::from_bytes(blinded->value_commitment.bytes());
  secret.output.nonce = *elements::ConfidentialNonce::from_bytes(blinded->nonce_commitment);
  secret.output.script_pubkey = derived.script_pubkey;
  secret.output.witness.range_proof = blinded->rangeproof;

  BackendUtxo lying = plain;
  lying.txid.fill(9);
  lying.pointer = 3;  // pays to pointer 21's script

  // The first two outputs are added with false and the last without it, so that the client is told
  // of the change once all three are in place.
  backend_->add_utxo(plain, false);
  backend_->add_utxo(secret, false);
  backend_->add_utxo(lying);
  // The sum is 1000 explicit plus 250 unblinded. The output that names pointer 3 but pays to
  // pointer 21 must not count: with it, the balance would be 2250.
  ASSERT_TRUE(eventually([&] {
    auto b = events_.last<AmpEvent::BalancesChanged>();
    return b && b->balances.count(asset_a()) && b->balances.at(asset_a()) == 1250;
  }));
  auto utxos = amp_call<std::vector<UnblindedUtxo>>(*h, "utxos", [](auto r) { return Command{Command::UnspentOutputs{r}}; });
  ASSERT_TRUE(utxos);
  // The mismatched output is left out without failing the list, and the other two keep the order
  // in which they were added: index 0 is the explicit one, index 1 the confidential one.
  ASSERT_EQ(utxos->size(), 2u);
  EXPECT_EQ((*utxos)[1].secrets.value, 250u);
  EXPECT_EQ((*utxos)[1].secrets.asset_bf, abf);
  EXPECT_EQ((*utxos)[0].block_height, 7u);
  EXPECT_EQ((*utxos)[0].witness_script, derived.witness_script);

  auto prev = amp_call<std::vector<AmpAddress>>(*h, "prev", [](auto r) { return Command{Command::PreviousAddresses{r}}; });
  ASSERT_TRUE(prev) << prev.error().text();
  // The list has an entry for each pointer from 0 to 21, which makes 22, so an entry's index is
  // also its pointer.
  ASSERT_EQ(prev->size(), 22u);
  EXPECT_EQ((*prev)[21].address, derived.address);
}

// The address list is derived off the connection's strand (the bound lets
// a backend ask for hundreds of thousands of derivations): the connection
// answers other commands while the derivation waits, and the list arrives
// once it has run. A listed address that is not the derived one fails it.
TEST_F(AmpConnectionTest, PreviousAddressesAreDerivedAsideWhileTheConnectionServes) {
  // The hook keeps the work instead of running it, which lets the test decide when the derivation
  // happens. It is called away from the test thread, hence the mutex around the vector.
  std::mutex held_mutex;
  std::vector<std::function<void()>> held;
  run_aside_ = [&](std::function<void()> work) {
    std::lock_guard lock(held_mutex);
    held.push_back(std::move(work));
  };
  // Moves the oldest job out under the lock and returns it, so the caller runs it with the lock
  // released. Run inside the lock, a job that queued more work through run_aside_ would block on
  // the same mutex.
  auto take_held = [&] {
    std::lock_guard lock(held_mutex);
    auto work = std::move(held.front());
    held.erase(held.begin());
    return work;
  };
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  const auto a = new_address(*h);  // pointer 21, the highest the backend lists
  auto [reply, answered] = make_reply<std::vector<AmpAddress>>();
  ASSERT_TRUE(h->send(Command{Command::PreviousAddresses{reply}}));
  // Once the job is held, the request has reached the derivation step. The commands that follow
  // therefore show that the connection answers while that step is still pending.
  ASSERT_TRUE(eventually([&] {
    std::lock_guard lock(held_mutex);
    return held.size() == 1;
  }));
  auto height = amp_call<std::uint32_t>(*h, "height", [](auto r) { return Command{Command::BlockHeight{r}}; });
  EXPECT_TRUE(height) << height.error().text();
  // Pointer 22 is handed out after the list was requested. The list must still end at 21, and so
  // has 22 entries, not 23.
  auto other = new_address(*h);
  EXPECT_EQ(other.pointer, 22u);
  EXPECT_EQ(answered.wait_for(0s), std::future_status::timeout);
  take_held()();
  auto prev = answered.get();
  ASSERT_TRUE(prev) << prev.error().text();
  ASSERT_EQ(prev->size(), 22u);
  EXPECT_EQ((*prev)[21].address, a.address);
  EXPECT_EQ((*prev)[21].user_path, user_path(1, 21));

  // A single entry claims pointer 3 but carries the witness script of pointer 4. The function is
  // called directly, without a connection, and has to refuse the whole list for that one entry.
  std::vector<models::PreviousAddress> forged(1);
  forged[0].pointer = 3;
  forged[0].branch = 1;
  forged[0].script = derive_account_address(keys(), 4)->witness_script;
  auto refused = derive_previous_addresses(keys(), 1, forged);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "protocol error: backend address does not match the derived one");
}

// The history's endpoints count as the account's only when they name its
// subaccount and pay the address derived for their pointer; a pointer list
// that reaches near 2^32 is refused instead of derived address by address.
TEST_F(AmpConnectionTest, HistoryOwnershipIsCheckedAndPointersAreCapped) {
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  const auto a = new_address(*h);
  const auto derived = *derive_account_address(keys(), a.pointer);
  // Builds one endpoint as the backend would send it. The claim is_relevant is true each time, so
  // a false in the result can only come from the client's own check. The commitment is an explicit
  // value: the prefix 01, then eight bytes big-endian, where 03e8 is 1000.
  auto ep = [&](std::uint32_t subaccount, std::uint32_t pointer, const elements::Bytes& script) {
    return wamp::Value{{"is_output", true}, {"is_relevant", true}, {"pt_idx", 0}, {"is_spent", false},
                       {"script_type", 14}, {"subtype", 0}, {"pointer", pointer}, {"subaccount", subaccount},
                       {"asset_tag", "01" + elements::hex_encode(asset_a())}, {"commitment", "0100000000000003e8"},
                       {"script", elements::hex_encode(script)}};
  };
  // An input names the output it spends by prevsubaccount and prevpointer.
  auto input = [&](std::uint32_t prev_subaccount, std::uint32_t prev_pointer) {
    // The endpoint's own subaccount and pointer are set to 0 and the account's real script is
    // kept, so the outcome depends on prevsubaccount and prevpointer and on whether they lead to
    // that script.
    auto v = ep(0, 0, derived.script_pubkey);
    v["is_output"] = false;
    v["prevtxhash"] = std::string(64, '6');
    v["previdx"] = 0;
    v["prevsubaccount"] = prev_subaccount;
    v["prevpointer"] = prev_pointer;
    return v;
  };
  const elements::Bytes other_script = derive_account_address(keys(), a.pointer + 1)->script_pubkey;
  wamp::Value eps = wamp::Value::array({ep(1, a.pointer, derived.script_pubkey),   // the account's
                                        ep(1, a.pointer, other_script),            // another script
                                        ep(2, a.pointer, derived.script_pubkey),   // another subaccount
                                        ep(1, 0x80000000u, derived.script_pubkey),  // no such pointer
                                        input(1, a.pointer),                        // a spend of the account's
                                        input(2, a.pointer),                        // of another subaccount
                                        input(1, a.pointer + 1)});                  // of another address
  backend_->add_transaction(BackendTx{1'000, 7,
                                      wamp::Value{{"eps", eps}, {"block_height", 7}, {"created_at_ts", 1'000},
                                                  {"txhash", std::string(64, '7')}, {"transaction_vsize", 150},
                                                  {"fee", 30}, {"rbf_optin", false}}});
  auto page = amp_call<models::Transactions>(*h, "page", [](auto r) { return Command{Command::TransactionPage{0, r}}; });
  ASSERT_TRUE(page) << page.error().text();
  ASSERT_EQ(page->list.size(), 1u);
  // Of the seven endpoints only the first and the fifth pass: the output and the input that name
  // subaccount 1 and pay the address of their pointer. The last input names the next pointer while
  // its script belongs to this one, so it fails too.
  std::vector<bool> relevant;
  for (const auto& e : page->list[0].eps) relevant.push_back(e.is_relevant);
  EXPECT_EQ(relevant, (std::vector<bool>{true, false, false, false, true, false, false}));

  // One entry is enough to ask for a huge list, because the list runs from 0 to the highest
  // pointer named. The limit has to apply to that pointer, not to the number of entries received.
  backend_->add_raw_previous_address(wamp::Value{{"branch", 1}, {"pointer", 0xffffffffu}, {"script", "00"}});
  auto prev = amp_call<std::vector<AmpAddress>>(*h, "prev", [](auto r) { return Command{Command::PreviousAddresses{r}}; });
  ASSERT_FALSE(prev);
  EXPECT_EQ(prev.error().text(), "protocol error: too many previous addresses");
}

// Counts and lists the backend sizes are bounded: a login reply asking for
// 2^32 - 1 confidential addresses gets the 20 a first login asks for, and
// a list past its bound (here set low) is refused alone with its error:
// the connection goes on and a list within the bound is taken again.
TEST_F(AmpConnectionTest, CountsAndListsTheBackendSizesAreBounded) {
  const std::string upload = "com.greenaddress.txs.upload_authorized_assets_confidential_address";
  {
    // The inner block drops the handle at its end, which closes the first connection. The next
    // login then meets a wallet that is already registered, with new settings on both sides.
    auto first = connect_full();
    ASSERT_TRUE(first) << first.error().text();
    ASSERT_TRUE(backend_->wait_calls(upload, 1));
  }
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 1; }));
  backend_->set_required_ca(0xffffffffu);
  bounds_ = AmpListBounds{100, 100, 100};
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  ASSERT_TRUE(backend_->wait_calls(upload, 2));
  // Each of the two logins asks for 20 addresses, pointers 1 to 20 and then 21 to 40. That is why
  // the next address requested further down has pointer 41.
  EXPECT_EQ(backend_->count("com.greenaddress.vault.fund"), 40u);
  EXPECT_EQ(backend_->call_args(upload)[1][1].size(), 20u);

  // Pointer 100 stands for 101 addresses, 0 to 100, and so is one more than the bound of 100
  // allows.
  backend_->add_raw_previous_address(wamp::Value{{"branch", 1}, {"pointer", 100}, {"script", "00"}});
  auto prev = amp_call<std::vector<AmpAddress>>(*h, "prev", [](auto r) { return Command{Command::PreviousAddresses{r}}; });
  ASSERT_FALSE(prev);
  EXPECT_EQ(prev.error().text(), "protocol error: too many previous addresses");

  const auto derived = *derive_account_address(keys(), 21);
  wamp::Value eps = wamp::Value::array();
  // The loop includes 100 and so makes 101 endpoints, again one past the bound. They all sit in
  // one transaction, which shows that endpoints are counted and not just transactions.
  for (int i = 0; i <= 100; ++i) {
    eps.push_back(wamp::Value{{"is_output", true}, {"is_relevant", true}, {"pt_idx", i}, {"is_spent", false},
                              {"script_type", 14}, {"subtype", 0}, {"pointer", 21}, {"subaccount", 1},
                              {"asset_tag", "01" + elements::hex_encode(asset_a())},
                              {"commitment", "0100000000000003e8"}, {"script", elements::hex_encode(derived.script_pubkey)}});
  }
  backend_->add_transaction(BackendTx{1'000, 7,
                                      wamp::Value{{"eps", eps}, {"block_height", 7}, {"created_at_ts", 1'000},
                                                  {"txhash", std::string(64, '7')}, {"transaction_vsize", 150},
                                                  {"fee", 30}, {"rbf_optin", false}}});
  auto page = amp_call<models::Transactions>(*h, "page", [](auto r) { return Command{Command::TransactionPage{0, r}}; });
  ASSERT_FALSE(page);
  EXPECT_EQ(page.error().text(), "protocol error: too many endpoints in a transaction page");

  // No command is waiting for this list, as the client fetches it when told of a change. The
  // refusal can therefore be seen only in the log, and the logger has to be in place before the
  // outputs are added.
  LineLogger& lines = LineLogger::installed();
  BackendUtxo plain{{}, 0, 21, 7, {}};
  plain.output.asset = elements::ConfidentialAsset::from_id(asset_a());
  plain.output.value = elements::ConfidentialValue::from_amount(1000);
  plain.output.script_pubkey = derived.script_pubkey;
  // Makes 101 outputs that differ in txid and index. Only the last add passes true, so the client
  // is told when the list is complete and does not take a shorter one that would fit the bound.
  for (std::uint32_t i = 0; i <= 100; ++i) {
    plain.txid.fill(static_cast<std::uint8_t>(i));
    plain.vout = i;
    backend_->add_utxo(plain, i == 100);
  }
  ASSERT_TRUE(eventually([&] { return lines.has("unspent outputs refused: too many unspent outputs (101, at most 100)"); }));
  // An event for an earlier, empty list is allowed here. What must not appear is a balance for
  // this asset, since a refused list may not be counted in part.
  EXPECT_FALSE(events_.last<AmpEvent::BalancesChanged>() &&
               events_.last<AmpEvent::BalancesChanged>()->balances.count(asset_a()));
  // The same connection serves on, and takes the list once it fits.
  EXPECT_EQ(new_address(*h).pointer, 41u);
  backend_->clear_utxos();
  // Exactly 100 outputs, so the bound itself is still accepted. At 1000 each they give the balance
  // of 100,000 awaited below.
  for (std::uint32_t i = 0; i < 100; ++i) {
    plain.txid.fill(static_cast<std::uint8_t>(i));
    plain.vout = i;
    backend_->add_utxo(plain, i == 99);
  }
  ASSERT_TRUE(eventually([&] {
    const auto last = events_.last<AmpEvent::BalancesChanged>();
    return last && last->balances.count(asset_a()) && last->balances.at(asset_a()) == 100'000;
  }));
  // The single disconnect is that of the first handle, dropped at the start. None of the three
  // refusals has ended the second connection.
  EXPECT_EQ(events_.count<AmpEvent::Disconnected>(), 1u);
  lines.uninstall();
}

// A large account is served whole with the built-in bounds: 12,000
// unspent outputs give one balance, on one connection.
TEST_F(AmpConnectionTest, AnAccountOfTwelveThousandOutputsIsServed) {
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  // The login takes pointers 1 to 20, so 21 has not been handed out here. The outputs count all
  // the same, because the client derives the script for the pointer they name and finds it equal.
  const auto derived = *derive_account_address(keys(), 21);
  BackendUtxo plain{{}, 0, 21, 7, {}};
  plain.output.asset = elements::ConfidentialAsset::from_id(asset_a());
  plain.output.value = elements::ConfidentialValue::from_amount(1000);
  plain.output.script_pubkey = derived.script_pubkey;
  constexpr std::uint32_t kOutputs = 12'000;
  for (std::uint32_t i = 0; i < kOutputs; ++i) {
    // Filling the txid with one byte would repeat after 256 outputs. Copying the four bytes of the
    // index into a zeroed txid keeps all 12,000 different.
    plain.txid.fill(0);
    std::memcpy(plain.txid.data(), &i, sizeof i);
    plain.vout = i;
    backend_->add_utxo(plain, i + 1 == kOutputs);
  }
  ASSERT_TRUE(eventually([&] {
    const auto last = events_.last<AmpEvent::BalancesChanged>();
    return last && last->balances.count(asset_a()) && last->balances.at(asset_a()) == kOutputs * 1000ull;
  }));
  auto utxos = amp_call<std::vector<UnblindedUtxo>>(*h, "utxos", [](auto r) { return Command{Command::UnspentOutputs{r}}; });
  ASSERT_TRUE(utxos) << utxos.error().text();
  EXPECT_EQ(utxos->size(), kOutputs);
  EXPECT_EQ(events_.count<AmpEvent::Disconnected>(), 0u);
}

// A subaccount number the user's key path cannot hold (2^31 and above) ends
// the login with an error, never the process.
TEST_F(AmpConnectionTest, SubaccountPointersOutOfRangeAreAnError) {
  // Hardened path steps have room for numbers up to 0x7fffffff. The number after that is 2^31,
  // which is out of range, and the number after 0xffffffff wraps to 0 in 32 bits, where a plain
  // range check on the sum would let it through.
  for (std::uint32_t highest : {0x7fffffffu, 0xffffffffu}) {
    // A new backend for each round starts with no calls recorded and no registered wallet. The
    // check for zero create calls below relies on this: the login has to stop before it asks for a
    // subaccount.
    backend_ = std::make_unique<AmpBackend>(false, AmpNetwork::LiquidTestnet);
    backend_->add_other_subaccount(highest);
    auto h = connect_full();
    ASSERT_FALSE(h) << highest;
    EXPECT_EQ(h.error().text(), "protocol error: invalid subaccount pointer") << highest;
    EXPECT_EQ(backend_->count("com.greenaddress.txs.create_subaccount_v2"), 0u);
  }
}

TEST_F(AmpConnectionTest, CoSignedTransactionCarriesBothSignatures) {
  auto h = connect_full();
  ASSERT_TRUE(h);
  const auto a = new_address(*h);
  const auto derived = *derive_account_address(keys(), a.pointer);
  BackendUtxo coin{{}, 0, a.pointer, 7, {}};
  coin.txid.fill(1);
  coin.output.asset = elements::ConfidentialAsset::from_id(asset_a());
  coin.output.value = elements::ConfidentialValue::from_amount(1000);
  coin.output.script_pubkey = derived.script_pubkey;
  backend_->add_utxo(coin);

  elements::Transaction tx;
  elements::TxIn in;
  in.prevout = {coin.txid, 0};
  tx.inputs.push_back(in);
  elements::TxOut out;
  out.asset = coin.output.asset;
  out.value = elements::ConfidentialValue::from_amount(1000);
  out.script_pubkey = derived.script_pubkey;
  tx.outputs.push_back(out);
  // The hash covers input 0 with the spent output's witness script and value, under sighash type
  // 1, which is ALL. The service's signature is later checked against this same hash, so the
  // transaction must not change in between, apart from its witness.
  const auto sighash = *elements::segwit_v0_sighash(tx, 0, derived.witness_script, coin.output.value, 1);
  auto user_key = signer_->derive_private(user_path(1, a.pointer));
  auto user_sig = *elements::sign_ecdsa(*user_key.secret_key(), sighash);
  // A signature in a witness ends with its sighash type byte, which must be the type used for the
  // hash above.
  user_sig.push_back(1);
  // The stack starts with an empty element because CHECKMULTISIG takes one item more than it uses.
  // Then come the slot for the service's signature, 71 bytes long, the user's signature and the
  // witness script.
  tx.inputs[0].witness.script_witness = {{}, elements::Bytes(71, 0x7f), user_sig, derived.witness_script};

  auto signed_tx = amp_call<elements::Transaction>(*h, "sign", [&](auto r) {
    return Command{Command::SignTx{tx, {"nonce"}, r, false}};
  });
  ASSERT_TRUE(signed_tx) << signed_tx.error().text();
  const auto& stack = signed_tx->inputs[0].witness.script_witness;
  ASSERT_EQ(stack.size(), 4u);
  const auto service_pub = backend_->service_xpub().derive(a.pointer)->public_key();
  // Cuts off the trailing sighash byte, as verify_ecdsa takes the bare DER signature. The public
  // key it is checked with is the service key's child at the pointer of the coin.
  const elements::Bytes service_der(stack[1].begin(), stack[1].end() - 1);
  EXPECT_TRUE(elements::verify_ecdsa(service_pub, sighash, service_der));
  EXPECT_EQ(stack[2], user_sig);
  EXPECT_EQ(backend_->call_args("com.greenaddress.vault.sign_raw_tx")[0][2].dump(), R"({"blinding_nonces":["nonce"]})");

  // The backend now answers with another transaction than the one it was sent. The client has to
  // compare the two and refuse, or the user would get back a transaction that was never asked for.
  backend_->fail_next("com.greenaddress.vault.sign_raw_tx", Fault::WrongTx);
  auto wrong = amp_call<elements::Transaction>(*h, "sign", [&](auto r) {
    return Command{Command::SignTx{tx, {"nonce"}, r, false}};
  });
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().text(), "protocol error: co-signed transaction differs from the one sent");
}

TEST_F(AmpConnectionTest, BackendFaults) {
  auto h = connect_full();
  ASSERT_TRUE(h);
  // The login's own address requests are answered first.
  ASSERT_TRUE(backend_->wait_calls("com.greenaddress.txs.upload_authorized_assets_confidential_address", 1));
  // Both helpers send on the first connection. They are still used after it has ended, to show how
  // a command fails once nothing is there to take it.
  auto height = [&] { return amp_call<std::uint32_t>(*h, "height", [](auto r) { return Command{Command::BlockHeight{r}}; }); };
  auto address = [&] { return amp_call<AmpAddress>(*h, "addr", [](auto r) { return Command{Command::NewAddress{r}}; }); };

  // The error text is the only argument or the second of two; the
  // connection goes on.
  for (Fault f : {Fault::ErrorWithArgs, Fault::ErrorWithOneArg}) {
    backend_->fail_next("com.greenaddress.vault.fund", f);
    EXPECT_EQ(address().error().text(), "wamp error: green backend: scripted failure");
  }
  backend_->fail_next("com.greenaddress.vault.fund", Fault::EmptyResult);
  EXPECT_EQ(address().error().text(), "protocol error: arguments is empty");
  // Three requests in a row have failed by now, each with its own error. That the height still
  // comes back, at the value 100 it had from the start, shows that the connection survived them.
  EXPECT_EQ(*height(), 100u);
  backend_->set_block_height(123);
  // The new height is pushed to the client, so the test waits for the NewBlock event before it
  // asks; an earlier request could still be answered with 100.
  ASSERT_TRUE(eventually([&] { return events_.last<AmpEvent::NewBlock>().has_value(); }));
  EXPECT_EQ(*height(), 123u);

  // An ERROR without arguments ends the connection; the caller's reply is dropped.
  backend_->fail_next("com.greenaddress.vault.fund", Fault::ErrorWithoutArgs);
  // The two error kinds tell different stages apart. RecvError means the command was taken but its
  // reply was dropped unanswered; SendError, in the check after the disconnect, means the command
  // could not be handed over at all.
  EXPECT_EQ(address().error().kind, AmpError::Kind::RecvError);
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 1; }));
  EXPECT_EQ(height().error().kind, AmpError::Kind::SendError);
  {
    // So does one with an empty argument list, for the same reason.
    LineLogger& lines = LineLogger::installed();
    auto again = connect_full();
    ASSERT_TRUE(again);
    backend_->fail_next("com.greenaddress.vault.fund", Fault::ErrorWithEmptyArgs);
    EXPECT_EQ(amp_call<AmpAddress>(*again, "addr", [](auto r) { return Command{Command::NewAddress{r}}; }).error().kind,
              AmpError::Kind::RecvError);
    ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 2; }));
    EXPECT_TRUE(lines.has("connection closed unexpectedly: protocol error: empty args"));
    lines.uninstall();
  }

  struct Case {
    Fault fault;
  };
  for (Fault f : {Fault::Malformed, Fault::Drop}) {
    auto again = connect_full();
    ASSERT_TRUE(again);
    ASSERT_TRUE(eventually([&] { return backend_->count("com.greenaddress.txs.get_all_unspent_outputs") >= 2; }));
    // The count goes on from the two disconnects above, so it is read anew in each round: two
    // before the malformed answer, three before the dropped connection.
    const auto before = events_.count<AmpEvent::Disconnected>();
    backend_->fail_next("com.greenaddress.vault.fund", f);
    auto r = amp_call<AmpAddress>(*again, "addr", [](auto r) { return Command{Command::NewAddress{r}}; });
    ASSERT_FALSE(r);
    // Unlike the errors without arguments, these failures reach the waiting caller as an explicit
    // answer, so the check here is on the text and not on RecvError.
    EXPECT_EQ(r.error().text(), "protocol error: connection closed");
    ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == before + 1; }));
  }
}

TEST_F(AmpConnectionTest, PeerDataThatCannotBeReadEndsTheConnectionNotTheProcess) {
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  backend_->fail_next("com.greenaddress.vault.fund", Fault::DeepNesting);
  auto r = amp_call<AmpAddress>(*h, "addr", [](auto r) { return Command{Command::NewAddress{r}}; });
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "protocol error: connection closed");
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 1; }));

  // A gait path that leaves no room for the address keys below it (253
  // numbers and more) fails the login instead of the first address.
  for (const std::size_t digits : {std::size_t{1012}, std::size_t{1016}}) {
    // Four hex digits make one two-byte number of the path, so the lengths are 253 and 254
    // numbers. BIP32 stores the depth of a key in one byte, which caps a path at 255 levels in
    // all.
    backend_->set_login_gait_path(std::string(digits, 'a'));
    auto again = connect_full();
    ASSERT_FALSE(again) << digits;
    EXPECT_EQ(again.error().text(), "protocol error: invalid gait_path size") << digits;
  }
  backend_->set_login_gait_path("");

  // A frame of a kind WebSocket reserves is refused as such.
  backend_->fail_next("com.greenaddress.login.authenticate", Fault::ReservedFrame);
  auto reserved = connect_full();
  ASSERT_FALSE(reserved);
  EXPECT_EQ(reserved.error().text(), "protocol error: unexpected frame message received");
  // The scripted fault applied to one authenticate call only, so the next login goes through. This
  // also shows that the refused frame has left the backend and the runtime usable.
  EXPECT_TRUE(connect_full());
}

TEST_F(AmpConnectionTest, LateAnswersEndTheConnection) {
  auto manual = std::make_shared<brevisto_common::ws::ManualClock>();
  clock_ = manual;
  auto h = connect_full();
  ASSERT_TRUE(h);
  // The login makes one such call by itself. It has to be recorded before the stall is switched
  // on, or the login's call could be the one left unanswered.
  ASSERT_TRUE(backend_->wait_calls("com.greenaddress.addressbook.get_my_addresses", 1));
  backend_->fail_always("com.greenaddress.addressbook.get_my_addresses", Fault::Stall);
  // A call with the long deadline waits first; the check's short one,
  // written after it, is the one that runs out.
  backend_->fail_next("com.greenaddress.vault.fund", Fault::Stall);
  auto [address_reply, address_future] = make_reply<AmpAddress>();
  ASSERT_TRUE(h->send(Command{Command::NewAddress{address_reply}}));
  // The login's 20 fund calls and this one make 21. Waiting for it fixes the order of the two
  // requests, so the one with the long deadline is surely pending before the check is sent.
  ASSERT_TRUE(backend_->wait_calls("com.greenaddress.vault.fund", 21));
  auto [reply, future] = make_reply<void>();
  ASSERT_TRUE(h->send(Command{Command::Check{reply}}));
  ASSERT_TRUE(backend_->wait_calls("com.greenaddress.addressbook.get_my_addresses", 2));
  // After four seconds the check is still waiting, and after two more it has run out, so its
  // deadline lies past 4 and no later than 6 seconds. A client that watched only its oldest
  // request would miss it.
  manual->advance(4s);
  EXPECT_EQ(future.wait_for(0s), std::future_status::timeout);
  manual->advance(2s);
  // Only the request whose deadline passed hears of a timeout. The address request, still within
  // its own, is told that the connection closed, because one late answer ends the connection for
  // all.
  EXPECT_EQ(future.get().error().kind, AmpError::Kind::RequestTimeout);
  EXPECT_EQ(address_future.get().error().text(), "protocol error: connection closed");
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::Disconnected>() == 1; }));
}

TEST_F(AmpConnectionTest, WatchOnlyLogin) {
  auto h = connect_full();
  ASSERT_TRUE(h);
  // The full session has to store the name and password on the backend first; the watch-only login
  // below is then accepted with the same pair.
  auto synced = amp_call<void>(*h, "sync", [](auto r) { return Command{Command::SyncCustom{"tavo_name", "pass", r}}; });
  ASSERT_TRUE(synced) << synced.error().text();
  // This login holds the user's public branch key and the master blinding key but no signer. That
  // is enough to derive and check addresses, as the comparison below shows, but w->full() is false
  // and uploading is refused.
  AmpWatchOnlyLogin wo{"tavo_name", "pass", *user_branch_xpub(*signer_, 1), *signer_->master_blinding_key(),
                       AmpNetwork::LiquidTestnet};
  auto w = connect(AmpLogin{wo});
  ASSERT_TRUE(w) << w.error().text();
  EXPECT_FALSE(w->full());
  auto a = new_address(*w);
  EXPECT_EQ(a.address, derive_account_address(keys(), a.pointer)->address);
  auto ca = amp_call<void>(*w, "ca", [](auto r) { return Command{Command::UploadCa{r, 2}}; });
  EXPECT_EQ(ca.error().text(), "protocol error: can't upload CA addresses from watch-only session");

  wo.password = "wrong";
  auto bad = connect(AmpLogin{wo});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().text(), "user not found or invalid password");
}

TEST_F(AmpConnectionTest, TlsAndSocks5Transports) {
  // The first argument turns TLS on. The fixture's plain backend is replaced before the first
  // connection, so the profile taken from backend_ already points to the TLS server.
  backend_ = std::make_unique<AmpBackend>(true, AmpNetwork::LiquidTestnet);
  auto h = connect_full();
  ASSERT_TRUE(h) << h.error().text();
  const auto hs = backend_->server().handshake_log();
  ASSERT_FALSE(hs.empty());
  EXPECT_EQ(hs[0].protocol, "wamp.2.msgpack");
  EXPECT_EQ(hs[0].user_agent, "brevisto_amp");
  EXPECT_EQ(hs[0].host, "127.0.0.1:" + std::to_string(backend_->server().port()));

  // Without the test CA the certificate is refused.
  auto profile = backend_->profile();
  profile.extra_ca_pem.clear();
  // connect() would take the profile from the backend again, with the test CA in it, so the
  // changed profile is passed directly.
  auto refused = amp_connect_wait(runtime_, AmpLogin{signer_}, events_.sink(), std::nullopt, 20s,
                                  AmpConnectOptions{profile, nullptr});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, AmpError::Kind::WsError);

  brevisto_testing::electrum::Socks5Relay relay;
  brevisto_types::ProxyAddress proxy;
  proxy.address = brevisto_types::SocketAddress::v4({127, 0, 0, 1}, relay.port());
  auto via = connect(AmpLogin{signer_}, proxy);
  ASSERT_TRUE(via) << via.error().text();
  // A working connection alone would not prove that the proxy was used. The one request recorded
  // by the relay does.
  ASSERT_EQ(relay.requests().size(), 1u);

  // This relay is built to refuse. The failure must come back as ProxyError and not as WsError, so
  // that a caller can tell a proxy problem from one of the server behind it.
  brevisto_testing::electrum::Socks5Relay refusing(true);
  proxy.address = brevisto_types::SocketAddress::v4({127, 0, 0, 1}, refusing.port());
  auto no = connect(AmpLogin{signer_}, proxy);
  ASSERT_FALSE(no);
  EXPECT_EQ(no.error().kind, AmpError::Kind::ProxyError);
}

TEST(AmpEndpoint, OnionOnlyBehindTheDefaultProxy) {
  AmpBackendProfile p;
  p.clearnet_url = "wss://clear/v2/ws";
  p.onion_url = "ws://hidden.onion/v2/ws";
  // A default-constructed address is the default proxy. The onion URL is chosen only when the
  // given proxy equals it; another proxy, or none, leads to the clearnet URL even though an onion
  // URL is present.
  brevisto_types::ProxyAddress def;
  brevisto_types::ProxyAddress other;
  other.address = brevisto_types::SocketAddress::v4({127, 0, 0, 1}, 9051);
  EXPECT_EQ(amp_endpoint(p, def), p.onion_url);
  EXPECT_EQ(amp_endpoint(p, other), p.clearnet_url);
  EXPECT_EQ(amp_endpoint(p, std::nullopt), p.clearnet_url);
}

TEST(AmpConnect, NoEndpointEndsByTheTimeOut) {
  brevisto_common::ws::Runtime runtime(1);
  auto manual = std::make_shared<brevisto_common::ws::ManualClock>();
  auto signer = std::make_shared<SwSigner>(*SwSigner::create(kPhrase, AmpNetwork::LiquidRegtest));
  auto [reply, future] = make_reply<AmpHandle>();
  // The event sink is null here, and the result goes through the callback into the future. With no
  // endpoint to reach, only the 30-second limit can end this connect.
  amp_connect(runtime, AmpLogin{signer}, nullptr, std::nullopt, 30s,
              AmpConnectOptions{default_backend_profile(AmpNetwork::LiquidRegtest), manual},
              [reply](std::expected<AmpHandle, AmpError> r) { reply(std::move(r)); });
  // The timer has to exist before the clock moves. Advanced too early, the clock would already
  // stand at 29 seconds when the limit is set, and one second more would not reach it.
  ASSERT_TRUE(manual->wait_for_timer(10s));
  manual->advance(29s);
  EXPECT_EQ(future.wait_for(0s), std::future_status::timeout);
  // The total is now exactly 30 seconds, so a timer is due at its limit and not only past it.
  manual->advance(1s);
  EXPECT_EQ(future.get().error().text(), "protocol error: connection timeout");
}


// The account's address list is derived once and kept: a later list derives
// only the pointers past the kept ones, every listed address is still
// checked against the kept one, and another account's keys start anew.
TEST_F(AmpConnectionTest, TheAddressListIsKeptAndGrowsWithNewPointers) {
  auto cache = std::make_shared<AmpAddressCache>();
  std::atomic<int> derivations{0};
  // Here the work is counted and run at once on the calling thread. The counter is atomic because
  // that is not the test thread.
  run_aside_ = [&](std::function<void()> work) {
    ++derivations;
    work();
  };
  // The fixture's connect() has no parameter for the cache, so the options are built here, with
  // the same members and the shared cache at the end.
  auto h = amp_connect_wait(runtime_, AmpLogin{signer_}, events_.sink(), std::nullopt, 20s,
                            AmpConnectOptions{backend_->profile(), clock_, bounds_, run_aside_, cache});
  ASSERT_TRUE(h) << h.error().text();
  auto list = [&] {
    return amp_call<std::vector<AmpAddress>>(*h, "prev", [](auto r) { return Command{Command::PreviousAddresses{r}}; });
  };
  auto first = list();
  ASSERT_TRUE(first) << first.error().text();
  EXPECT_EQ(first->size(), 21u);  // the login's 20 uploaded ones, pointers 0 to 20
  EXPECT_EQ(cache->kept(), 21u);
  const auto a = new_address(*h);
  auto second = list();
  ASSERT_TRUE(second) << second.error().text();
  ASSERT_EQ(second->size(), 22u);
  EXPECT_EQ((*second)[21].address, a.address);
  EXPECT_EQ((*second)[5].address, (*first)[5].address);
  EXPECT_EQ(cache->kept(), 22u);

  // A later connection of the account finds the list kept.
  auto again = amp_connect_wait(runtime_, AmpLogin{signer_}, events_.sink(), std::nullopt, 20s,
                                AmpConnectOptions{backend_->profile(), clock_, bounds_, run_aside_, cache});
  ASSERT_TRUE(again) << again.error().text();
  auto third = amp_call<std::vector<AmpAddress>>(*again, "prev", [](auto r) { return Command{Command::PreviousAddresses{r}}; });
  ASSERT_TRUE(third) << third.error().text();
  EXPECT_EQ(third->size(), 22u);
  // Still 22: the second connection found every pointer it needed and added none.
  EXPECT_EQ(cache->kept(), 22u);

  // A kept pointer listed with another script is refused all the same.
  std::vector<models::PreviousAddress> forged(1);
  forged[0].pointer = 3;
  forged[0].branch = 1;
  forged[0].script = derive_account_address(keys(), 4)->witness_script;
  // The cache is asked directly and already holds pointer 3, so this covers the path on which
  // nothing new is derived. The listed script, that of pointer 4, is compared all the same.
  auto refused = cache->addresses(keys(), 1, forged);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "protocol error: backend address does not match the derived one");

  // Another account's keys: its own addresses, not the kept ones.
  auto other_signer = std::make_shared<SwSigner>(*SwSigner::create(
      "legal winner thank year wave sausage worth useful legal winner thank yellow", AmpNetwork::LiquidTestnet));
  AccountKeys other{*user_branch_xpub(*other_signer, 1), backend_->service_xpub(), *other_signer->master_blinding_key(),
                    AmpNetwork::LiquidTestnet};
  std::vector<models::PreviousAddress> other_list(1);
  other_list[0].pointer = 1;
  other_list[0].branch = 1;
  other_list[0].script = derive_account_address(other, 1)->witness_script;
  // The highest pointer listed is 1, so the result has two entries, 0 and 1. The cache then holds
  // 2 and no longer 22: the first account's list was replaced, not extended, so addresses of two
  // accounts cannot mix.
  auto theirs = cache->addresses(other, 1, other_list);
  ASSERT_TRUE(theirs) << theirs.error().text();
  ASSERT_EQ(theirs->size(), 2u);
  EXPECT_EQ((*theirs)[1].address, derive_account_address(other, 1)->address);
  EXPECT_EQ(cache->kept(), 2u);
  // The three lists requested over connections went through the hook; the two direct calls to the
  // cache did not. The check is a lower bound, as a connection may hand over other work too.
  EXPECT_GE(derivations.load(), 3);
}

// An outputs list past the inline size is unblinded aside; the connection
// serves meanwhile, and a list that finishes after a newer one never
// replaces it.
TEST_F(AmpConnectionTest, ALargeOutputsListIsUnblindedAsideAndTheNewestStands) {
  std::mutex held_mutex;
  std::vector<std::function<void()>> held;
  run_aside_ = [&](std::function<void()> work) {
    std::lock_guard lock(held_mutex);
    held.push_back(std::move(work));
  };
  auto held_count = [&] {
    std::lock_guard lock(held_mutex);
    return held.size();
  };
  AmpConnectOptions options{backend_->profile(), clock_, bounds_, run_aside_};
  // With an inline size of 0 even a single output is too many to unblind on the spot, so short
  // lists are enough to reach the aside path.
  options.unblind_inline = 0;
  auto h = amp_connect_wait(runtime_, AmpLogin{signer_}, events_.sink(), std::nullopt, 20s, options);
  ASSERT_TRUE(h) << h.error().text();
  // The first list, empty, needs no unblinding.
  ASSERT_TRUE(eventually([&] { return events_.count<AmpEvent::BalancesChanged>() == 1; }));

  const auto derived = *derive_account_address(keys(), 20);
  BackendUtxo plain{{}, 0, 20, 7, {}};
  plain.output.asset = elements::ConfidentialAsset::from_id(asset_a());
  plain.output.value = elements::ConfidentialValue::from_amount(1000);
  plain.output.script_pubkey = derived.script_pubkey;
  plain.txid.fill(1);
  backend_->add_utxo(plain);  // the second list: one output
  // The first job must be held before the second output is added. This makes held[0] the job of
  // the older list and held[1] that of the newer, an order the rest of the test relies on.
  ASSERT_TRUE(eventually([&] { return held_count() == 1; }));
  plain.txid.fill(2);
  backend_->add_utxo(plain);  // the third: two
  ASSERT_TRUE(eventually([&] { return held_count() == 2; }));
  auto utxos = [&] {
    return amp_call<std::vector<UnblindedUtxo>>(*h, "utxos", [](auto r) { return Command{Command::UnspentOutputs{r}}; });
  };
  // Nothing unblinded yet, and the connection answers.
  ASSERT_TRUE(utxos());
  EXPECT_TRUE(utxos()->empty());
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(held_mutex);
    // The jobs are moved out so that they run without the lock. The clear() is needed because a
    // moved-from vector is valid but its content is not specified.
    work = std::move(held);
    held.clear();
  }
  work[1]();  // the newest first
  ASSERT_TRUE(eventually([&] { return utxos() && utxos()->size() == 2; }));
  // The older list, with one output, finishes last. Had it been taken, the account would fall back
  // from two outputs to one.
  work[0]();
  auto later = amp_call<std::uint32_t>(*h, "height", [](auto r) { return Command{Command::BlockHeight{r}}; });
  ASSERT_TRUE(later);  // the older list came back before this answer
  EXPECT_EQ(utxos()->size(), 2u);
  // One event came from the empty list at the start and one from the newest list. The overtaken
  // list must raise none, or the user would see the balance drop to 1000 for a moment.
  EXPECT_EQ(events_.count<AmpEvent::BalancesChanged>(), 2u);
  EXPECT_EQ(events_.last<AmpEvent::BalancesChanged>()->balances.at(asset_a()), 2000u);
}

// A connect step that its runtime's end stops while it waits on the
// backend ends on that runtime: its done is told "connection stopped" at
// once, and its step timer, still due on the machine's clock when the
// runtime is gone, finds nothing left of it. The process goes on through
// the timer's whole period and connects again.
TEST(AmpConnectStop, AStepStoppedByItsRuntimesEndLeavesNothingBehind) {
  // Longer than the runtime's end waits for its tasks, so that the timer
  // comes due after the runtime is gone.
  constexpr auto kStep = 2500ms;
  // The two rounds stop the connect at different depths: with the TCP connection accepted but not
  // answered, and with the login waiting for the reply to its registration.
  enum class Hold { Transport, Registration };
  for (Hold hold : {Hold::Transport, Hold::Registration}) {
    SCOPED_TRACE(hold == Hold::Transport ? "transport held" : "registration held");
    AmpBackend backend(false, AmpNetwork::LiquidTestnet);
    auto signer = std::make_shared<SwSigner>(*SwSigner::create(kPhrase, AmpNetwork::LiquidTestnet));
    if (hold == Hold::Transport) {
      backend.server().set_accept_mode(brevisto_testing::ws::AcceptMode::HoldTcp);
    } else {
      backend.fail_always("com.greenaddress.login.register", Fault::Stall);
    }
    Events events;
    auto runtime = std::make_unique<brevisto_common::ws::Runtime>(1);
    auto [reply, result] = make_reply<AmpHandle>();
    amp_connect(*runtime, AmpLogin{signer}, events.sink(), std::nullopt, kStep, AmpConnectOptions{backend.profile()},
                [reply](std::expected<AmpHandle, AmpError> r) { reply(std::move(r)); });
    // The runtime may be ended only once the step has reached the point being tested, so each
    // round waits for its own sign of that on the backend.
    if (hold == Hold::Transport) {
      ASSERT_TRUE(backend.server().wait_tcp(1));
    } else {
      ASSERT_TRUE(backend.wait_calls("com.greenaddress.login.register", 1));
    }
    const auto stopping = std::chrono::steady_clock::now();
    runtime.reset();
    // The limit is well below the step's 2500 ms, so an end within it cannot be the step's own
    // timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 1500ms);
    // No waiting is allowed here: the callback must have run before the runtime's destructor
    // returned, since afterwards there is no thread left to run it.
    ASSERT_EQ(result.wait_for(0s), std::future_status::ready);
    auto stopped = result.get();
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().text(), "protocol error: connection stopped");
    // The machine's clock reaches the step's deadline with the runtime gone.
    std::this_thread::sleep_for(kStep + 500ms);
    // The connection was never established, so its end is reported through the callback alone,
    // without a Disconnected event.
    EXPECT_TRUE(events.all().empty());

    // Both holds are lifted, whichever was set in this round. The new connect uses the same
    // backend, signer and sink, and so shows that the stopped attempt does not get in its way.
    backend.server().set_accept_mode(brevisto_testing::ws::AcceptMode::Accept);
    backend.fail_always("com.greenaddress.login.register", Fault::None);
    brevisto_common::ws::Runtime next(1);
    auto h = amp_connect_wait(next, AmpLogin{signer}, events.sink(), std::nullopt, 20s,
                              AmpConnectOptions{backend.profile()});
    ASSERT_TRUE(h) << h.error().text();
  }
}

// A running connection whose runtime ends ends on it too: the request it
// waits for hears "connection closed", and Disconnected is its last event.
TEST(AmpConnectStop, ARunningConnectionEndsWithItsRuntime) {
  AmpBackend backend(false, AmpNetwork::LiquidTestnet);
  auto signer = std::make_shared<SwSigner>(*SwSigner::create(kPhrase, AmpNetwork::LiquidTestnet));
  Events events;
  auto runtime = std::make_unique<brevisto_common::ws::Runtime>(1);
  auto h = amp_connect_wait(*runtime, AmpLogin{signer}, events.sink(), std::nullopt, 20s,
                            AmpConnectOptions{backend.profile()});
  ASSERT_TRUE(h) << h.error().text();
  // Once the upload is recorded, the login's 20 fund calls are done. The stall set next can then
  // catch only the request sent below, which is call number 21.
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.txs.upload_authorized_assets_confidential_address", 1));
  backend.fail_always("com.greenaddress.vault.fund", Fault::Stall);
  auto [reply, answer] = make_reply<AmpAddress>();
  ASSERT_TRUE(h->send(Command{Command::NewAddress{reply}}));
  ASSERT_TRUE(backend.wait_calls("com.greenaddress.vault.fund", 21));
  runtime.reset();
  // As with a stopped connect, the answer must be there when the destructor has returned, so that
  // a caller is not left waiting on a runtime that is gone.
  ASSERT_EQ(answer.wait_for(0s), std::future_status::ready);
  EXPECT_EQ(answer.get().error().text(), "protocol error: connection closed");
  const auto all = events.all();
  ASSERT_FALSE(all.empty());
  EXPECT_TRUE(std::holds_alternative<AmpEvent::Disconnected>(all.back().value));
  EXPECT_EQ(events.count<AmpEvent::Disconnected>(), 1u);
  // The handle outlives its runtime here. Sending on it has to return false and leave the command
  // unanswered, which is why a reply that does nothing is enough.
  EXPECT_FALSE(h->send(Command{Command::BlockHeight{[](auto) {}}}));
}

}  // namespace
}  // namespace brevisto_amp
