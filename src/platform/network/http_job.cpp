/*
 * Sets up a libcurl handle for one request and gathers its reply. The callbacks receive the job's
 * address, so it must not move while the handle runs. They record activity, which IsIdleTooLong
 * measures, and collect the body until Finish settles the outcome and hands the job over through
 * `done`.
 */
#include "platform/network/http_job.h"

namespace brinvale {
namespace {

std::string Escaped(const std::string& text) {
    // Curl allocates the escaped text, so curl_free must release it once it is copied into the
    // result.
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::length_error("A form field is too long to send");
    return escaped.get();
}

// The fields name = "a b" and x = "1&2" become "name=a%20b&x=1%262".
std::string Encoded(const FormFields& form) {
    std::string text;
    for (const auto& [name, value] : form) {
        if (!text.empty()) text += '&';
        text += Escaped(name) + '=' + Escaped(value);
    }
    return text;
}

}  // namespace

HttpJob::HttpJob(HttpRequest request, const NetworkSettings& settings)
    : maxBytes(request.maxBytes),
      idleTimeOut(settings.idleTimeOut),
      easy(curl_easy_init(), curl_easy_cleanup) {
    // The option call is variadic and does not convert numbers, hence the long values below. Curl
    // copies the strings passed here, but writes to `details` directly, so that buffer must
    // outlive the handle.
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(Easy(), option, value);
    };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Direct, like the WebSocket.
    set(CURLOPT_PROXY, "");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) set(CURLOPT_CAINFO, settings.caFile.c_str());
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.connectTimeOut.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Never wait for a name lookup that nobody needs any more.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_ERRORBUFFER, details);

    // A post carries credentials, so only downloads follow a redirection.
    if (request.form) {
        set(CURLOPT_COPYPOSTFIELDS, Encoded(*request.form).c_str());
    } else {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 5L);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    set(CURLOPT_PREREQFUNCTION, &OnConnected);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_NOPROGRESS, 0L);
    for (const auto option : {CURLOPT_PREREQDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA}) {
        set(option, this);
    }
}

bool HttpJob::IsIdleTooLong() const {
    // Before a connection there is no activity to measure, and the connect time-out applies
    // instead.
    return lastActivity && SteadyClock::now() - *lastActivity > idleTimeOut;
}

void HttpJob::Finish(CURLcode result) {
    ReadStatus();
    if (result == CURLE_OK) {
        progress = 1;
    } else {
        // A reason already set by OnBody outranks curl's, which would just report a failed write.
        if (error.empty()) error = details[0] ? details : curl_easy_strerror(result);
        if (result == CURLE_OPERATION_TIMEDOUT) {
            // Both kinds of time-out arrive with the same code; having been connected tells them
            // apart.
            timeOut = lastActivity ? HttpTimeOut::Waiting : HttpTimeOut::Connecting;
        }
        body.clear();
    }
    easy.reset();
    // Comes last, since the other thread may read the body, error and time-out as soon as it sees
    // this.
    done = true;
}

int HttpJob::OnConnected(void* job, char*, char*, int, int) {
    // Curl calls this once connected, just before sending the request, so the idle time starts
    // here.
    static_cast<HttpJob*>(job)->lastActivity = SteadyClock::now();
    return CURL_PREREQFUNC_OK;
}

std::size_t HttpJob::OnBody(char* bytes, std::size_t, std::size_t count, void* job) {
    HttpJob& self = *static_cast<HttpJob*>(job);
    // Checked before appending: with a limit of 1000 and 900 bytes held, 100 more fit and 101 end
    // the transfer.
    if (self.body.size() + count > self.maxBytes) {
        self.error = "The reply is too large";
        return CURL_WRITEFUNC_ERROR;
    }
    // Publishes the status while the body is still arriving.
    self.ReadStatus();
    self.body.append(bytes, count);

    curl_off_t received = 0, total = 0;
    curl_easy_getinfo(self.Easy(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(self.Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // An unknown length is reported as -1, and the progress then stays as it was.
    if (total > 0) self.progress = static_cast<float>(received) / static_cast<float>(total);
    return count;
}

int HttpJob::OnProgress(void* job, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    HttpJob& self = *static_cast<HttpJob*>(job);
    // Curl also calls this when nothing moves, so only a changed sum of both directions counts as
    // activity.
    if (std::exchange(self.bytesMoved, received + sent) != received + sent) {
        self.lastActivity = SteadyClock::now();
    }
    return 0;
}

void HttpJob::ReadStatus() {
    long code = 0;
    curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
}

}  // namespace brinvale
