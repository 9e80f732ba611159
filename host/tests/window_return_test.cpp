// A later start brings the window back in the state it was left in.
#include "host/window_return.h"

#include <QCoreApplication>
#include <QWindow>

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(WindowReturn, AMinimisedWindowComesBackAsItWasBefore) {
  struct Case {
    const char* name;
    Qt::WindowStates before;   // the state it was minimised from
    Qt::WindowStates minimised;  // what the window manager reports then
    Qt::WindowStates after;
  };
  const Case cases[] = {
      {"maximised", Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowMaximized},
      {"maximised, flag kept", Qt::WindowMaximized, Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
      {"normal", Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowNoState},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWindow window;
    auto* back = new WindowReturn(&window);
    window.show();
    window.setWindowStates(c.before);
    QCoreApplication::processEvents();
    window.setWindowStates(c.minimised);
    QCoreApplication::processEvents();
    back->bring_back();
    EXPECT_EQ(window.windowStates(), c.after);
    EXPECT_TRUE(window.isVisible());
  }
  // A window that is not minimised keeps its state.
  QWindow window;
  auto* back = new WindowReturn(&window);
  window.show();
  window.setWindowStates(Qt::WindowMaximized);
  QCoreApplication::processEvents();
  back->bring_back();
  EXPECT_EQ(window.windowStates(), Qt::WindowMaximized);
}

}  // namespace
}  // namespace host
