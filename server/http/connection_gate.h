// Counts the open connections, in all and per client address, and admits a new one
// only while both stay within their caps. An admitted connection holds a ticket; the
// count goes down when the ticket is destroyed.
//
//   ConnectionGate gate({.total = 10000, .per_address = 256});
//   ConnectionGate::Admission admission = gate.Admit("203.0.113.7");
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

class ConnectionGate {
 public:
  class Ticket {
   public:
    Ticket(ConnectionGate& gate, std::string address)
        : gate_(&gate), address_(std::move(address)) {}
    Ticket(Ticket&& other) noexcept
        : gate_(std::exchange(other.gate_, nullptr)), address_(std::move(other.address_)) {}
    Ticket& operator=(Ticket&&) = delete;
    ~Ticket();

   private:
    ConnectionGate* gate_;
    std::string address_;
  };

  struct Admission {
    std::optional<Ticket> ticket;
    CapReached cap = CapReached::kNone;
  };

  explicit ConnectionGate(const ConnectionCaps& caps) : caps_(caps) {}

  Admission Admit(const std::string& address);

  size_t open() const;

 private:
  void Release(const std::string& address);

  const ConnectionCaps caps_;
  mutable std::mutex mutex_;
  size_t open_ = 0;
  std::unordered_map<std::string, size_t> per_address_;
};

}  // namespace server
