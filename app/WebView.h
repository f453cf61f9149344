#pragma once
// WebView: the live view of `samcity play --web [PORT]`: a small web server on the loopback address
// (127.0.0.1 only, never another interface) that serves a page showing the map of the world
// (WorldMap.h) beside the session's transcript, both refreshed by the page every half second.
//
// The game runs on the main thread; the server runs on its own. The runner publishes a new map and
// the transcript lines as the session goes; the server only hands out the latest copies.
#include <memory>
#include <string>

namespace samcity {

class WebView {
public:
    // Serves on 127.0.0.1:port (0: a free port); a std::runtime_error when it cannot listen there.
    explicit WebView(int port);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    int port() const;
    void PublishMap(std::string svg);
    void AddLine(std::string line);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

}  // namespace samcity
