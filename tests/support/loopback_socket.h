// A plain blocking TCP socket to a server on loopback, with Nagle off as the app's HTTP
// client has it, for tests and benchmarks that speak HTTP by hand.
//
//   int fd = ConnectLoopback(port);               // from 127.0.0.1
//   int other = ConnectLoopback(port, "127.0.0.2");
//
// Threads: any thread.
#pragma once

namespace test_support {

// Connected to 127.0.0.1:`port` from `source` (any address of 127.0.0.0/8); -1 when the
// connection fails. The caller closes it.
int ConnectLoopback(int port, const char* source = "127.0.0.1");

}  // namespace test_support
