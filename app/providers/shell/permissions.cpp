#include "app/providers/shell/permissions.h"

namespace app::providers::shell {

BrevistoPermissions& BrevistoPermissions::instance() {
  static BrevistoPermissions facade;
  return facade;
}

}  // namespace app::providers::shell
