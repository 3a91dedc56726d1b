// Counts the open connections, in all and per client address, and admits a new one
// only while both stay within their caps. A trusted proxy carries many clients' traffic,
// so its connections count towards the total cap only. An admitted connection holds a
// ticket; the count goes down when the ticket is destroyed.
//
//   ConnectionGate gate({.total = 10000, .per_address = 256});
//   ConnectionGate::Admission admission = gate.Admit("203.0.113.7");
//   ConnectionGate::Admission proxied = gate.Admit("10.1.0.5", AddressCap::kExempt);
//   if (!admission.ticket) close_now();
//
// Threads: any thread.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace server {

struct ConnectionCaps {
  size_t total = 10000;
  size_t per_address = 256;
};

enum class CapReached { kNone, kTotal, kPerAddress };
enum class AddressCap { kApplies, kExempt };

class ConnectionGate {
 public:
  class Ticket {
   public:
    // No address when the connection is not counted per address.
    Ticket(ConnectionGate& gate, std::optional<std::string> address)
        : gate_(&gate), address_(std::move(address)) {}
    Ticket(Ticket&& other) noexcept
        : gate_(std::exchange(other.gate_, nullptr)), address_(std::move(other.address_)) {}
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket();

   private:
    ConnectionGate* gate_;
    std::optional<std::string> address_;
  };

  struct Admission {
    std::optional<Ticket> ticket;
    CapReached cap = CapReached::kNone;
  };

  explicit ConnectionGate(const ConnectionCaps& caps) : caps_(caps) {}

  Admission Admit(const std::string& address, AddressCap address_cap = AddressCap::kApplies);

  size_t open() const;

 private:
  void Release(const std::optional<std::string>& address);

  const ConnectionCaps caps_;
  mutable std::mutex mutex_;
  size_t open_ = 0;
  std::unordered_map<std::string, size_t> per_address_;
};

}  // namespace server
