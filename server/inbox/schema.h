// The inbox's tables: operator messages per user, and the slider's pictures in order.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> InboxMigrations();

}  // namespace server
