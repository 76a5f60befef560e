/*
 * Drives all transfers through one curl multi handle on a worker thread. Send makes a job shared
 * by the worker and a Transfer; the worker runs it to its end, and Poll copies its state into the
 * Transfer on the caller's thread. Destroying a Transfer merely flags its job, which the worker
 * then ends.
 */
#include "platform/network/http_client.h"

#include "platform/network/http_job.h"

#include <mutex>
#include <thread>

namespace brinvale {

class HttpClient::Worker {
public:
    Worker() : thread(&Worker::Run, this) {}
    ~Worker() {
        // Set before the wake-up, or the thread could wake, find nothing to stop for and sleep
        // again for up to a minute.
        stopping = true;
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void Start(std::shared_ptr<HttpJob> job) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(job));
        curl_multi_wakeup(multi.get());
    }

private:
    void Run() {
        // Running jobs need regular checks for being dropped or idle; with none running, Start or
        // the destructor cuts the long sleep short.
        constexpr int checkMilliseconds = 100, sleepMilliseconds = 60'000;
        while (!stopping) {
            TakeWaiting();
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
                End(message->easy_handle, message->data.result);
            }
            EndDroppedAndIdle();
            curl_multi_poll(multi.get(), nullptr, 0,
                            running.empty() ? sleepMilliseconds : checkMilliseconds, nullptr);
        }
        while (!running.empty()) End(running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void TakeWaiting() {
        const std::lock_guard lock(mutex);
        for (const auto& job : std::exchange(waiting, {})) {
            // Entered before curl gets the handle, because End looks the job up here if adding
            // fails.
            running.emplace(job->Easy(), job);
            if (curl_multi_add_handle(multi.get(), job->Easy()) != CURLM_OK) {
                End(job->Easy(), CURLE_FAILED_INIT);
            }
        }
    }

    void EndDroppedAndIdle() {
        for (auto next = running.begin(); next != running.end();) {
            // Steps on before End takes the element out of the map, which would invalidate an
            // iterator still on it.
            const auto& [easy, job] = *next++;
            if (job->dropped) {
                End(easy, CURLE_ABORTED_BY_CALLBACK);
            } else if (job->IsIdleTooLong()) {
                End(easy, CURLE_OPERATION_TIMEDOUT);
            }
        }
    }

    void End(CURL* easy, CURLcode result) {
        // The handle must leave the multi handle before Finish frees it. The extracted node keeps
        // the job alive until Finish returns, even if its Transfer is gone.
        curl_multi_remove_handle(multi.get(), easy);
        running.extract(easy).mapped()->Finish(result);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
    std::map<CURL*, std::shared_ptr<HttpJob>> running;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpJob>> waiting;
    std::atomic<bool> stopping = false;
    // Declared last, so that the members Run uses exist before the thread starts.
    std::thread thread;
};

class HttpClient::Transfer : public HttpTransfer {
public:
    Transfer(HttpClient& client, std::shared_ptr<HttpJob> job)
        : client(client), job(std::move(job)) {
        client.unfinished.push_back(this);
    }
    ~Transfer() override {
        job->dropped = true;
        std::erase(client.unfinished, this);
    }

    void Update() {
        // Read before the status: once done is seen, the status is final. Read afterwards, it
        // could pair an old status with a finished job.
        const bool finished = job->done;
        const int statusBefore = std::exchange(status, job->status);
        progress = job->progress;
        // Callers tell a download from a cache hit by seeing its status while it still runs.
        if (!finished || status != statusBefore) return;
        // The worker no longer touches the body once the job is done, so it can be moved without a
        // lock.
        body = std::move(job->body);
        networkError = job->error;
        timeOut = job->timeOut;
        done = true;
    }

private:
    HttpClient& client;
    std::shared_ptr<HttpJob> job;
};

HttpClient::HttpClient(NetworkSettings settings) : settings(std::move(settings)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw std::runtime_error("cannot start the HTTP client");
    }
    worker = std::make_unique<Worker>();
}

HttpClient::~HttpClient() {
    // Joins the thread and frees its handles while curl is still initialised.
    worker.reset();
    curl_global_cleanup();
}

std::unique_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    const auto job = std::make_shared<HttpJob>(std::move(request), settings);
    worker->Start(job);
    return std::make_unique<Transfer>(*this, job);
}

void HttpClient::Poll() {
    for (Transfer* transfer : unfinished) transfer->Update();
    // A finished transfer leaves the list, so its body is not taken from the job twice.
    std::erase_if(unfinished, [](const Transfer* transfer) { return transfer->done; });
}

}  // namespace brinvale
