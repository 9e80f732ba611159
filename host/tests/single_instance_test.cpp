// One program per user: the first start runs, a later one hands its links
// over; a folder others can reach is refused.
#include "host/single_instance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace host {
namespace {

class SingleInstanceTest : public ::testing::Test {
 protected:
  QString folder() const { return dir.path() + "/brevisto"; }
  // Runs the event loop until the running instance has been activated `n` times.
  bool wait_for(const std::vector<QStringList>& got, std::size_t n) {
    QElapsedTimer t;
    t.start();
    while (got.size() < n && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return got.size() >= n;
  }
  QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsLinksToTheRunningOne) {
  SingleInstance running(folder());
  std::vector<QStringList> got;
  QObject::connect(&running, &SingleInstance::activated, [&](const QStringList& l) { got.push_back(l); });
  ASSERT_EQ(running.start({}), SingleInstance::Role::primary);
  // The folder is the user's alone.
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(folder()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  SingleInstance second(folder());
  EXPECT_EQ(second.start({"corvalink://pair?x=1", "corvalink://with blank\nline"}),
            SingleInstance::Role::handedOver);
  SingleInstance third(folder());
  EXPECT_EQ(third.start({}), SingleInstance::Role::handedOver);
  ASSERT_TRUE(wait_for(got, 2));
  EXPECT_EQ(got[0], (QStringList{"corvalink://pair?x=1", "corvalink://with blank line"}));
  EXPECT_EQ(got[1], QStringList{});
}

// The message says how many links follow, so an empty link is one more
// line and the end is never guessed: every prefix is incomplete, the whole
// gives the links back in order.
TEST(HandOff, EveryPrefixIsIncompleteAndTheWholeGivesTheLinks) {
  const QStringList cases[] = {
      {},
      {"corvalink://a", "", "corvalink://b"},
      {"", ""},
      {"corvalink://x?y=\xc3\xa9"},
  };
  for (const QStringList& links : cases) {
    const QByteArray message = encode_hand_off(links);
    for (qsizetype n = 0; n < message.size(); ++n) {
      auto part = decode_hand_off(message.left(n));
      ASSERT_TRUE(part.has_value()) << message.left(n).toStdString();
      EXPECT_FALSE(part->has_value()) << message.left(n).toStdString();
    }
    auto whole = decode_hand_off(message);
    ASSERT_TRUE(whole.has_value() && whole->has_value()) << message.toStdString();
    EXPECT_EQ(**whole, links);
  }
  // Bytes that are no hand-off.
  for (const char* bad : {"x\n", "-1\n", "1\na\nmore", "123456", "\n"}) {
    EXPECT_FALSE(decode_hand_off(bad).has_value()) << bad;
  }
}

// A peer whose message arrives a byte at a time, with an empty link inside,
// still hands over every link; one that never finishes is cut off in time
// and the running instance goes on taking later starts.
TEST_F(SingleInstanceTest, SlowAndUnfinishedPeers) {
  SingleInstance running(folder());
  running.set_hand_off_timeout(std::chrono::milliseconds(100));
  std::vector<QStringList> got;
  QObject::connect(&running, &SingleInstance::activated, [&](const QStringList& l) { got.push_back(l); });
  ASSERT_EQ(running.start({}), SingleInstance::Role::primary);
  const QString socket_path = folder() + "/instance.sock";

  {
    QLocalSocket slow;
    slow.connectToServer(socket_path);
    ASSERT_TRUE(slow.waitForConnected(2000));
    const QByteArray message = encode_hand_off({"corvalink://a", "", "corvalink://b"});
    for (char byte : message) {
      slow.write(&byte, 1);
      ASSERT_TRUE(slow.waitForBytesWritten(2000));
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_TRUE(wait_for(got, 1));
    EXPECT_EQ(got[0], (QStringList{"corvalink://a", "corvalink://b"}));
  }

  QLocalSocket unfinished;
  unfinished.connectToServer(socket_path);
  ASSERT_TRUE(unfinished.waitForConnected(2000));
  unfinished.write("2\ncorvalink://c\n");
  ASSERT_TRUE(unfinished.waitForBytesWritten(2000));
  QElapsedTimer t;
  t.start();
  while (unfinished.state() != QLocalSocket::UnconnectedState && t.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  EXPECT_EQ(unfinished.state(), QLocalSocket::UnconnectedState);
  EXPECT_EQ(got.size(), 1u);

  SingleInstance later(folder());
  EXPECT_EQ(later.start({"corvalink://d"}), SingleInstance::Role::handedOver);
  ASSERT_TRUE(wait_for(got, 2));
  EXPECT_EQ(got[1], QStringList{"corvalink://d"});
}

TEST_F(SingleInstanceTest, AStaleSocketWithoutALockIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(folder()));
  ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0700), 0);
  QFile stale(folder() + "/instance.sock");
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  SingleInstance running(folder());
  EXPECT_EQ(running.start({}), SingleInstance::Role::primary);
}

TEST_F(SingleInstanceTest, AFolderOthersCanWriteIsRefused) {
  ASSERT_TRUE(QDir().mkpath(folder()));
  ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0770), 0);
  SingleInstance running(folder());
  auto r = running.start({});
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().indexOf("not private"), -1);
}

TEST_F(SingleInstanceTest, ALockWithoutAnAnsweringInstanceIsAnError) {
  // A running instance that never listens: the later start gives up in time.
  ASSERT_TRUE(QDir().mkpath(folder()));
  ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0700), 0);
  QLockFile held(folder() + "/instance.lock");
  ASSERT_TRUE(held.tryLock(0));
  SingleInstance second(folder());
  auto r = second.start({"x"}, std::chrono::milliseconds(300));
  EXPECT_FALSE(r.has_value());
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  // The window tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
