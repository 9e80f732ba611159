#include "app/state/notifier.h"
