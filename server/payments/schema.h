// The payments' tables: deposit requests, withdrawal requests and unclear transfers.
#pragma once

#include <vector>

#include "server/core/migrations.h"

namespace server {

std::vector<Migration> PaymentsMigrations();

}  // namespace server
