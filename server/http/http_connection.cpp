#include "server/http/http_connection.h"

#include <sys/socket.h>

#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <optional>
#include <type_traits>
#include <vector>

#include "server/core/form.h"
#include "server/http/access_log.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// Request lines and headers of the API are short; a long query string still fits.
constexpr size_t kMaxHeaderBytes = 16 * 1024;
// The first read of a request; a larger one grows the buffer as it comes.
constexpr size_t kFirstReadBytes = 1024;
// A buffer grown by a large request is given back before the connection idles, so
// idle connections stay small.
constexpr size_t kIdleBufferBytes = 4 * 1024;
// After refusing an oversized body the server reads and drops what the client still
// sends, within these bounds, so that closing does not reset the connection before
// the client has read the refusal.
constexpr size_t kLingerBytes = 1024 * 1024;
constexpr auto kLingerTime = std::chrono::seconds(2);
constexpr auto kTlsShutdownTime = std::chrono::seconds(1);
constexpr char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";

auto Redirect(error_code& error) {
  return asio::redirect_error(asio::use_awaitable, error);
}

bool Expects100Continue(const http::request<http::string_body>& request) {
  return beast::iequals(request[http::field::expect], "100-continue");
}

// The address a request is counted and logged by: the peer's, or for a trusted proxy the
// client its X-Forwarded-For names. The forwarded address's text is kept in `forwarded`.
const std::string& ClientOf(const http::request<http::string_body>& request,
                            const Peer& peer,
                            const TrustedProxies& proxies,
                            std::string& forwarded) {
  if (!peer.trusted_proxy)
    return peer.address;
  std::vector<std::string_view> headers;
  auto [begin, end] = request.equal_range("X-Forwarded-For");
  for (auto header = begin; header != end; ++header)
    headers.push_back(header->value());
  std::optional<std::string> client = ForwardedClient(proxies, headers);
  if (!client)
    return peer.address;
  forwarded = std::move(*client);
  return forwarded;
}

// Waits, up to the idle timeout, for the first byte of the next request. False when the
// client closed or stayed silent.
template <typename Stream>
asio::awaitable<bool> AwaitNextRequest(Stream& stream,
                                       beast::flat_buffer& buffer,
                                       const HttpLimits& limits) {
  if (buffer.size() > 0)
    co_return true;
  if (buffer.capacity() > kIdleBufferBytes)
    buffer.shrink_to_fit();
  beast::get_lowest_layer(stream).expires_after(limits.idle_timeout);
  error_code error;
  size_t read = co_await stream.async_read_some(buffer.prepare(kFirstReadBytes), Redirect(error));
  if (error)
    co_return false;
  buffer.commit(read);
  co_return true;
}

// An answer as the bytes of an HTTP/1.x response.
std::string ResponseBytes(const HttpAnswer& answer, unsigned version, bool keep_alive) {
  std::string bytes = version == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
  bytes += std::to_string(answer.status);
  bytes += ' ';
  bytes += http::obsolete_reason(static_cast<http::status>(answer.status));
  bytes += "\r\nContent-Type: ";
  bytes += answer.content_type;
  bytes += "\r\nContent-Length: ";
  bytes += std::to_string(answer.body.size());
  if (version == 10 && keep_alive)
    bytes += "\r\nConnection: keep-alive";
  if (version != 10 && !keep_alive)
    bytes += "\r\nConnection: close";
  bytes += "\r\n\r\n";
  bytes += answer.body;
  return bytes;
}

// A response, and how much of it the worker has already sent.
struct Response {
  std::string bytes;
  size_t sent = 0;
};

// Makes the answer on a worker and writes its access line there too (before the response
// goes out), since writing a line may block. On a plain connection the worker also sends
// the response if the socket takes it at once, so the client need not wait for an I/O
// thread to wake; the socket is the worker's alone meanwhile, since the connection's
// coroutine waits for the job and has no operation of its own pending.
asio::awaitable<Response> AnswerOnWorker(ConnectionServices services,
                                         const http::request<http::string_body>& request,
                                         bool too_large,
                                         bool keep_alive,
                                         const std::string& client,
                                         int plain_socket) {
  co_return co_await services.workers.Run([&] {
    auto start = Clock::now();
    std::string_view target = request.target();
    HttpAnswer answer =
        too_large ? services.responder.TooLarge(target)
                  : services.responder.Answer(request.method_string(), target, request.body(),
                                              client);
    if (services.access_log) {
      services.access_log(AccessLogLine(AccessRecord{
          .time = std::chrono::system_clock::now(),
          .client = client,
          .method = request.method_string(),
          .path = target.substr(0, target.find('?')),
          .http_status = answer.status,
          .outcome = answer.outcome,
          .micros =
              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count(),
          .bytes_in = request.body().size(),
          .bytes_out = answer.body.size(),
      }));
    }
    Response response{ResponseBytes(answer, request.version() == 10 ? 10 : 11, keep_alive)};
    if (plain_socket >= 0) {
      ssize_t sent = ::send(plain_socket, response.bytes.data(), response.bytes.size(),
                            MSG_DONTWAIT | MSG_NOSIGNAL);
      response.sent = sent > 0 ? static_cast<size_t>(sent) : 0;
    }
    return response;
  });
}

// Reads and drops what a refused client still sends, then lets the connection close.
asio::awaitable<void> Linger(beast::tcp_stream& stream) {
  error_code error;
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, error);
  stream.expires_after(kLingerTime);
  beast::flat_buffer drain;
  for (size_t dropped = 0; !error && dropped < kLingerBytes;) {
    size_t read = co_await stream.async_read_some(drain.prepare(16 * 1024), Redirect(error));
    dropped += read;
  }
}

template <typename Stream>
asio::awaitable<void> Exchange(Stream& stream, const Peer& peer, ConnectionServices services) {
  auto& tcp = beast::get_lowest_layer(stream);
  beast::flat_buffer buffer;
  for (;;) {
    if (!co_await AwaitNextRequest(stream, buffer, services.limits))
      co_return;
    tcp.expires_after(services.limits.request_deadline);
    http::request_parser<http::string_body> parser;
    parser.header_limit(kMaxHeaderBytes);
    // Applies to every content type and to chunked bodies as they arrive.
    parser.body_limit(kMaxBodyBytes);
    error_code error;
    co_await http::async_read_header(stream, buffer, parser, Redirect(error));
    if (!error && Expects100Continue(parser.get())) {
      // libcurl waits a second for this before sending a larger body.
      co_await asio::async_write(stream, asio::buffer(std::string_view(kContinue)),
                                 Redirect(error));
    }
    if (!error && !parser.is_done())
      co_await http::async_read(stream, buffer, parser, Redirect(error));
    bool too_large = error == http::error::body_limit || error == http::error::header_limit;
    // A deadline passed, the client went away or sent something that is not HTTP.
    if (error && !too_large)
      co_return;

    const http::request<http::string_body>& request = parser.get();
    bool keep_alive = !too_large && request.keep_alive();
    int plain_socket = -1;
    if constexpr (std::is_same_v<Stream, beast::tcp_stream>)
      plain_socket = tcp.socket().native_handle();
    std::string forwarded;
    const std::string& client = ClientOf(request, peer, services.trusted_proxies, forwarded);
    Response response =
        co_await AnswerOnWorker(services, request, too_large, keep_alive, client, plain_socket);
    if (response.sent < response.bytes.size()) {
      tcp.expires_after(services.limits.request_deadline);
      co_await asio::async_write(stream,
                                 asio::buffer(response.bytes.data() + response.sent,
                                              response.bytes.size() - response.sent),
                                 Redirect(error));
      if (error)
        co_return;
    }
    if (too_large) {
      if constexpr (std::is_same_v<Stream, beast::tcp_stream>)
        co_await Linger(stream);
      co_return;
    }
    if (!keep_alive)
      co_return;
  }
}

}  // namespace

asio::awaitable<void> ServePlainConnection(asio::ip::tcp::socket socket,
                                           [[maybe_unused]] ConnectionGate::Ticket ticket,
                                           Peer peer,
                                           ConnectionServices services) {
  beast::tcp_stream stream(std::move(socket));
  co_await Exchange(stream, peer, services);
  error_code ignored;
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
}

asio::awaitable<void> ServeTlsConnection(asio::ip::tcp::socket socket,
                                         asio::ssl::context& tls,
                                         [[maybe_unused]] ConnectionGate::Ticket ticket,
                                         Peer peer,
                                         ConnectionServices services) {
  beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), tls);
  beast::get_lowest_layer(stream).expires_after(services.limits.request_deadline);
  error_code error;
  co_await stream.async_handshake(asio::ssl::stream_base::server, Redirect(error));
  if (error)
    co_return;
  co_await Exchange(stream, peer, services);
  beast::get_lowest_layer(stream).expires_after(kTlsShutdownTime);
  co_await stream.async_shutdown(Redirect(error));
}

}  // namespace server
