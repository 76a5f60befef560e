/*
 * Sends each operation as a form post and routes the reply once it is in. POST builds the form,
 * starts the transfer and stores it in posts with a completion; OnUpdate looks through posts and
 * runs the completion of each finished transfer. Request completes through Complete, which ends in
 * the setter, the error handler or a reload dialog. RequestQuietly has its own completion, which
 * opens no dialog and falls back to onFailure.
 */
#include "server/transport/http_transport.h"

#include "engine/core/engine.h"
#include "model/startup/startup_data.h"
#include "server/message.h"
#include "server/server_dialogs.h"

namespace brinvale {

void HttpTransport::Request(const Operation& operation, const Parameters& credentials,
                            ServerResponseSetter setter) {
    // The lambda holds copies of operation and setter, because it runs from a later OnUpdate, when
    // the caller's references may be gone.
    POST(operation, credentials,
         [=, this](const HttpTransfer& transfer) { Complete(transfer, operation, setter); });
}

void HttpTransport::RequestQuietly(const Operation& operation, const Parameters& credentials,
                                   ServerResponseSetter setter, std::function<void()> onFailure) {
    POST(operation, credentials, [=, this](const HttpTransfer& transfer) {
        try {
            // A BadMessage thrown by the setter counts as a failure too, so onFailure can run
            // after the setter has done part of its work.
            if (transfer.Succeeded()) return setter(config.data, Message(transfer.body));
        } catch (const BadMessage& problem) {
            LogWarning("Dropped the reply to '{}': {}", operation.name, problem.what());
        }
        if (onFailure) onFailure();
    });
}

void HttpTransport::POST(const Operation& operation, const Parameters& credentials,
                         Completion completion) {
    FormFields form;
    const auto append = [&form](const Parameters& parameters) {
        for (const auto& [key, value] : parameters) {
            // A parameter without a value is left out of the form instead of being sent empty.
            if (value) form.emplace_back(key, *value);
        }
    };
    if (!operation.anonymous) append(credentials);
    append(operation.keys);

    HttpRequest request{.url = config.addresses.GameUrl(operation.Path(), config.httpMethod),
                        .form = std::move(form),
                        .maxBytes = Message::maxSize};
    posts.push_back({GetEngine().device.network.Send(std::move(request)), std::move(completion)});
    config.connection.postEvent.Raise();
}

void HttpTransport::OnUpdate() {
    // By index: a completion may post again, or close the transport.
    for (std::size_t index = 0; index < posts.size();) {
        if (!posts[index].transfer->done) {
            ++index;
            continue;
        }
        // The post leaves the list before its completion runs, since that may grow or clear posts;
        // the local keeps the transfer alive meanwhile. With posts A, B, C and only B done, C
        // moves to index 1 and is looked at next.
        const Post post = std::move(posts[index]);
        posts.erase(posts.begin() + static_cast<std::ptrdiff_t>(index));
        post.completion(*post.transfer);
    }
}

void HttpTransport::Complete(const HttpTransfer& transfer, const Operation& operation,
                             const ServerResponseSetter& setter) const {
    if (CheckForReload(transfer)) return;
    try {
        const Message message(transfer.body, operation.listKey);
        const std::string error = message.ErrorWord();
        if (!error.empty() && error != operation.ownError) return config.errorHandler(error);
        // The status counts only when the body has no error word: a 400 with a word goes to the
        // error handler above, a 500 without one asks for a reload. An operation's ownError
        // reaches its setter whatever the status.
        if (error.empty() && !transfer.Succeeded())
            return AskToReload(fmt::format("Status {}", transfer.status));
        setter(config.data, message);
    } catch (const BadMessage& problem) {
        AskToReload(fmt::format("Dropped the reply to '{}': {}", operation.name, problem.what()));
    }
}

// Returns true when the transfer failed on the network and a dialog was shown, so the caller must
// not read the body.
bool HttpTransport::CheckForReload(const HttpTransfer& transfer) const {
    if (!transfer.IsNetworkError()) return false;
    if (transfer.timeOut == HttpTimeOut::Waiting) {
        LogError("CONNECTION ERROR: TIMED OUT, User is asked to reload");
        config.dialogs.ShowNativeDialogTimedOut();
    } else if (transfer.timeOut == HttpTimeOut::Connecting) {
        LogError("CONNECTION ERROR: CONTECTION TIMED OUT, User is asked to reload");
        config.dialogs.ShowNativeDialogNoInternet();
    } else {
        AskToReload(transfer.networkError);
    }
    return true;
}

void HttpTransport::AskToReload(std::string_view reason) const {
    LogError("CONNECTION ERROR: Request Finished with Error! {}, User is asked to reload", reason);
    config.dialogs.NoInternetConnectionNativeErrorPopUp({});
}

}  // namespace brinvale
