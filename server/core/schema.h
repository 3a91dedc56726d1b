// The core's tables: sessions and the operator's settings.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> CoreMigrations();

}  // namespace server
