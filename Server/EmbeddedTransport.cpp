/*
 * Answers web requests from a GameServer on the thread pool. Send notes the time and queues the
 * request, one Drain job takes the requests in turn, and FrameLoop receives each response to
 * complete its task. The mutex guards the waiting requests and the draining flag, while the server
 * itself is used only by the running job.
 */
#include "Server/EmbeddedTransport.h"

#include <deque>
#include <mutex>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Random.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Server/GameServer.h"

namespace Tamberlis::Server {

namespace {

struct Pending {
    WebRequest Request;
    int64_t SentAt = 0;
    CancellationToken Token;
    TaskSource<WebResponse> Answer;
};

WebResponse Respond(GameServer& server, const Pending& pending) {
    const std::string_view url = pending.Request.Url;
    // The prefix may stand anywhere in the address, so the host does not matter. What follows it
    // is the route's name.
    const size_t path = url.find(GameServer::PathPrefix);
    if (path == url.npos || pending.Request.Method != "POST") return {404};
    const auto reply =
        server.Serve(url.substr(path + GameServer::PathPrefix.size()), pending.Request.Body, pending.SentAt);
    // A refused request still gets status 200, with the error in its text; 404 means that there is
    // no such route.
    return reply ? WebResponse{200, *reply} : WebResponse{404};
}

} // namespace

/// At most one job of the thread pool works on it at a time, which keeps the order.
class EmbeddedTransport::Queue : public std::enable_shared_from_this<Queue> {
public:
    explicit Queue(Options options) : server(std::move(options)) {}

    void Push(std::shared_ptr<Pending> pending) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(pending));
        // Starts a job only when none is running. The job holds a reference to the queue, which
        // thus outlives the transport until the waiting requests are answered.
        if (!std::exchange(draining, true)) ThreadPool::Enqueue([self = shared_from_this()] { self->Drain(); });
    }

private:
    std::shared_ptr<Pending> Pop() {
        const std::lock_guard lock(mutex);
        // The flag is cleared under the lock that finds the queue empty. Otherwise a Push in
        // between would rely on a job about to end, and its request would lie there until the next
        // Push.
        draining = !waiting.empty();
        if (!draining) return nullptr;
        auto pending = std::move(waiting.front());
        waiting.pop_front();
        return pending;
    }

    void Drain() {
        while (auto pending = Pop()) {
            WebResponse response = Respond(server, *pending);
            // The only reference moves on, so that the waiters are touched by the main thread alone.
            FrameLoop::Post([pending = std::move(pending), response = std::move(response)] {
                if (pending->Token.IsCancellationRequested()) pending->Answer.SetCanceled();
                pending->Answer.SetResult(response);
            });
        }
    }

    GameServer server;
    std::mutex mutex;
    std::deque<std::shared_ptr<Pending>> waiting;
    bool draining = false;
};

EmbeddedTransport::EmbeddedTransport(const std::filesystem::path& folder, bool debugGrant) {
    // One number from the run's source seeds a separate generator, so draws on the worker thread
    // leave the shared source alone.
    auto bits = [source = RandomSource(Random::Source().Next())]() mutable { return source.Next(); };
    queue = std::make_shared<Queue>(Options{folder, {Clock::Zone()}, bits, debugGrant});
}

Task<WebResponse> EmbeddedTransport::Send(WebRequest request, CancellationToken token) {
    auto pending = std::make_shared<Pending>(Pending{std::move(request), Clock::UtcNow().ToUnixSeconds(), token});
    // The task must be taken before the push, which gives the request away.
    const auto task = pending->Answer.GetTask();
    queue->Push(std::move(pending));
    return task;
}

} // namespace Tamberlis::Server
