// One client connection, plain or TLS, as a coroutine on its own strand: it reads
// requests one after another, has each answered on the worker pool and writes the
// answers back, until the client closes, a deadline passes or a request asks to end.
//
//   co_spawn(socket.get_executor(),
//            ServePlainConnection(std::move(socket), std::move(ticket), peer, services),
//            detached);
//
// Threads: the connection's strand; answers are made on the worker pool.
#pragma once

#include <utility>  // Asio 1.74's awaitable.hpp uses std::exchange without including it

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "server/http/connection_gate.h"
#include "server/http/http_limits.h"
#include "server/http/http_responder.h"
#include "server/http/trusted_proxies.h"
#include "server/http/worker_pool.h"

namespace server {

// What every connection uses; all of it outlives the connections.
struct ConnectionServices {
  HttpResponder& responder;
  WorkerPool& workers;
  const HttpLimits& limits;
  // Receives one JSON line per answered request; empty keeps no access log.
  const std::function<void(std::string_view)>& access_log;
  const TrustedProxies& trusted_proxies;
};

// The other end of the TCP connection.
struct Peer {
  // Normalised address text; what a request is counted by unless the peer is a trusted
  // proxy that names its client.
  std::string address;
  bool trusted_proxy = false;
};

boost::asio::awaitable<void> ServePlainConnection(boost::asio::ip::tcp::socket socket,
                                                  ConnectionGate::Ticket ticket,
                                                  Peer peer,
                                                  ConnectionServices services);

boost::asio::awaitable<void> ServeTlsConnection(boost::asio::ip::tcp::socket socket,
                                                boost::asio::ssl::context& tls,
                                                ConnectionGate::Ticket ticket,
                                                Peer peer,
                                                ConnectionServices services);

}  // namespace server
