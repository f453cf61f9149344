/*
 * Serves a page that polls for the current map and for new transcript lines. The publishing calls
 * and the HTTP handlers run on different threads and meet in Server, where one mutex guards the
 * map and the line buffer. Lines carry running numbers: the page sends the number it wants next
 * and gets the lines from there on with the following number, so it appends each batch without
 * repeats. The constructor binds the port before it starts the thread, and the destructor stops
 * the server and joins that thread.
 */
#include "app/WebView.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace samcity {

namespace {

// The page: the map on the left, the transcript on the right, both fetched again every 500 ms.
const char* kPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>samcity: live view</title>
<style>
body { margin: 0; display: flex; font-family: sans-serif; background: #fff; }
#map { flex: 0 0 auto; }
#log { flex: 1; height: 100vh; overflow: auto; margin: 0; padding: 8px; box-sizing: border-box;
       font: 12px monospace; white-space: pre; background: #111; color: #ddd; }
</style></head>
<body><div id="map">loading the map...</div><pre id="log"></pre>
<script>
let next = 0;
async function tick() {
  try {
    const map = await fetch('/map.svg', {cache: 'no-store'});
    document.getElementById('map').innerHTML = await map.text();
    const t = await fetch('/transcript?from=' + next, {cache: 'no-store'});
    const got = await t.json();
    if (got.lines.length) {
      const log = document.getElementById('log');
      log.textContent += got.lines.join('\n') + '\n';
      log.scrollTop = log.scrollHeight;
    }
    next = got.next;
  } catch (e) {}
  setTimeout(tick, 500);
}
tick();
</script></body></html>
)";

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that bytes of 0x80 and above (UTF-8 text) are not taken for control characters
    // below and pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

}  // namespace

struct WebView::Server {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="40"><text x="10" y="25">no map yet</text></svg>)";
    // The latest transcript lines; `first` is the number of the first one kept (older ones are
    // dropped past kKeptLines, so a long session does not grow without end).
    std::vector<std::string> lines;
    size_t first = 0;
    static constexpr size_t kKeptLines = 20000;
};

WebView::WebView(int port) : server_(std::make_unique<Server>()) {
    // The handlers capture this heap object, which stays in place until the destructor has joined
    // the server thread.
    Server& s = *server_;
    s.http.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content(kPage, "text/html; charset=utf-8"); });
    s.http.Get("/map.svg", [&s](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(s.mutex);
        res.set_header("Cache-Control", "no-store");
        res.set_content(s.svg, "image/svg+xml");
    });
    // The transcript lines from number `from` on, and the number to ask from next time.
    s.http.Get("/transcript", [&s](const httplib::Request& req, httplib::Response& res) {
        size_t from = 0;
        if (req.has_param("from")) {
            const std::string text = req.get_param_value("from");
            // Text that is no number, or one out of range, leaves from at 0, which the clamp below
            // turns into the oldest line kept.
            std::from_chars(text.data(), text.data() + text.size(), from);
        }
        std::string body;
        {
            // One lock covers both the end number and the lines, so a line added meanwhile is
            // neither skipped nor sent twice.
            std::lock_guard lock(s.mutex);
            const size_t end = s.first + s.lines.size();
            // A page that fell behind resumes at the oldest line kept; a number past the end gives
            // an empty list and the current end.
            from = std::clamp(from, s.first, end);
            body = "{\"next\": " + std::to_string(end) + ", \"lines\": [";
            for (size_t i = from; i < end; ++i) body += (i > from ? ", " : "") + JsonString(s.lines[i - s.first]);
        }
        res.set_header("Cache-Control", "no-store");
        res.set_content(body + "]}", "application/json");
    });
    const char* host = "127.0.0.1";  // the loopback address only: the view is for this machine
    s.port = port == 0 ? s.http.bind_to_any_port(host) : (s.http.bind_to_port(host, port) ? port : -1);
    // Thrown before the thread starts: the destructor does not run for a half-built WebView, and
    // destroying a joinable std::thread ends the program.
    if (s.port <= 0) throw std::runtime_error("cannot listen on " + std::string(host) + ":" + std::to_string(port));
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
}

WebView::~WebView() {
    // The stop has to come first, as join waits until the listening loop returns.
    server_->http.stop();
    if (server_->thread.joinable()) server_->thread.join();
}

int WebView::port() const { return server_->port; }

void WebView::PublishMap(std::string svg) {
    std::lock_guard lock(server_->mutex);
    server_->svg = std::move(svg);
}

void WebView::AddLine(std::string line) {
    std::lock_guard lock(server_->mutex);
    Server& s = *server_;
    s.lines.push_back(std::move(line));
    if (s.lines.size() > Server::kKeptLines) {
        // Cuts back to three quarters, so the costly erase at the front is rare: at 20001 lines it
        // drops 5001 and keeps 15000. Adding drop to first keeps the numbering steady, so the line
        // at index 0 is now number 5001 if nothing was dropped before.
        const size_t drop = s.lines.size() - Server::kKeptLines * 3 / 4;
        s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
        s.first += drop;
    }
}

}  // namespace samcity
