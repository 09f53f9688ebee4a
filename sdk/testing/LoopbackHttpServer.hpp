// Test helper: a tiny HTTP/1.0 server on a free loopback port, answering GET requests from a table of
// paths (anything else is a 404) and counting the requests of each path. It runs on a thread of its
// own so that the code under test can pump its transfers on the test's thread as the app would.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk::test {

// The test's thread and the server's thread share this object. mutex_ guards the replies and the
// counts, stop_ is atomic, and the listener and port are set before the thread starts, so they are
// read without a lock. Clients are served one at a time, so a delayed reply also holds up the
// requests behind it.
class LoopbackHttpServer {
  public:
    // The 404 in Answer fills these fields by position, so their order matters.
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "image/png";
        int delayMs = 0;  // how long the server takes before it answers
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
        address.sin_port = 0;
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_, 16) == 0) {
            // Reads back the port the system chose. If bind or listen failed this is skipped and
            // port() stays 0.
            socklen_t length = sizeof address;
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
            port_ = ntohs(address.sin_port);
        }
        // Started last, when the listener is ready. A client that connects before the thread first
        // polls waits in the listen queue.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        // The order matters: the flag ends the loop, join waits for a reply in progress, and only
        // then is the listener closed, since the thread polls it until it ends.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // May be called while the server runs; it replaces the path's earlier reply and holds from the
    // next request looked up.
    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    // Includes requests that got a 404, and counts a request before its delay, so one still
    // waiting for its answer is already in.
    int RequestsOf(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = counts_.find(path);
        return it == counts_.end() ? 0 : it->second;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms limit is how long an idle server can take to notice stop_.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[2048];
        // The request may arrive in pieces, so reading goes on to the blank line that ends the
        // headers, or to 64 KiB.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd readable{client, POLLIN, 0};
            // A client silent for two seconds is dropped without an answer and is not counted.
            if (::poll(&readable, 1, 2000) <= 0) return;
            ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // Takes the text between the first two spaces: "GET /a.png HTTP/1.0" has them at 3 and 10,
        // which gives "/a.png". A query string stays part of the path.
        auto start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);
        Reply reply{404, "not found", "text/plain"};
        {
            std::lock_guard lock(mutex_);
            ++counts_[path];
            // Copied under the lock, so the delay and the sending below run without it and do not
            // block Set or RequestsOf.
            if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
        }
        if (reply.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        std::string head =
            "HTTP/1.0 " + std::to_string(reply.status) + " X\r\nContent-Type: " + reply.contentType +
            "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
        std::string whole = head + reply.body;
        for (std::size_t sent = 0; sent < whole.size();) {
            // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that hung up into an error result; otherwise SIGPIPE could end the test process.
            ssize_t n = ::send(client, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> counts_;
};

}  // namespace sdk::test
