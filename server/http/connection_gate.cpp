/*
 * Admits connections under a total and a per-address cap, and takes each one off the counts when
 * its ticket dies. One mutex guards both counts, so a check and its increment are a single step.
 * The gate must outlive its tickets.
 */
#include "server/http/connection_gate.h"

namespace server {

// A moved-from ticket has a null gate, so each admission is released once.
ConnectionGate::Ticket::~Ticket() {
  if (gate_ != nullptr)
    gate_->Release(address_);
}

ConnectionGate::Admission ConnectionGate::Admit(const std::string& address,
                                                AddressCap address_cap) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Tested first, so exempt connections obey it too and a refusal here leaves the map untouched.
  if (open_ >= caps_.total)
    return Admission{std::nullopt, CapReached::kTotal};
  if (address_cap == AddressCap::kExempt) {
    ++open_;
    return Admission{Ticket(*this, std::nullopt), CapReached::kNone};
  }
  size_t& from_address = per_address_[address];
  if (from_address >= caps_.per_address) {
    // The lookup above inserts a zero entry for a new address; with a per-address cap of 0 it
    // would otherwise stay behind.
    if (from_address == 0)
      per_address_.erase(address);
    return Admission{std::nullopt, CapReached::kPerAddress};
  }
  ++from_address;
  ++open_;
  return Admission{Ticket(*this, address), CapReached::kNone};
}

size_t ConnectionGate::open() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return open_;
}

void ConnectionGate::Release(const std::optional<std::string>& address) {
  std::lock_guard<std::mutex> lock(mutex_);
  --open_;
  if (!address)
    return;
  auto it = per_address_.find(*address);
  // Forgetting addresses with no connection keeps the map as small as the open set.
  if (--it->second == 0)
    per_address_.erase(it);
}

}  // namespace server
