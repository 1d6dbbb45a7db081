/*
 * Runs one HTTP request through libcurl's easy interface and returns its status, final headers and
 * body. perform sets transport, header, body and callback options on a fresh handle, then blocks
 * in curl_easy_perform while three callbacks fill a shared Transfer: onBody appends the body up to
 * a byte limit, onHeader collects headers, and onProgress polls the cancel token. The outcome is
 * then sorted into TransferCancelled, AnswerTooLarge or TransportError, checked in that order, or
 * returned as the response. Handles, header lists and forms sit in unique_ptrs, so each is freed
 * on every exit path.
 */
#include "platform/http/HttpClient.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/http/CurlGlobal.h"
#include "platform/http/HttpErrors.h"

namespace zentro::http {

namespace {

// Each deleter pairs a libcurl object with its own free function.
struct EasyDeleter {
    void operator()(CURL* handle) const noexcept { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const noexcept { curl_mime_free(mime); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;
using MimeForm = std::unique_ptr<curl_mime, MimeDeleter>;

// The state the callbacks fill while the transfer runs.
struct Transfer {
    // Borrowed from perform's caller and read by onProgress while the transfer runs.
    const CancelToken* cancel;
    std::size_t maxAnswerBytes;
    HttpResponse response;
    bool tooLarge = false;
};

// A body past the limit stops the transfer: answering less than was given makes libcurl
// end it with a write error.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Written as a subtraction so it cannot overflow, and the body never passes the limit because
    // a chunk that would is refused whole: with a limit of 1000, 900 held and a 200-byte chunk,
    // 200 > 100 stops the transfer.
    if (bytes > transfer.maxAnswerBytes - transfer.response.body.size()) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A blank-only text gives an empty string instead of reaching substr with npos.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->response.headers;
    // libcurl hands over one header line per call, its line end included, which trimmed removes.
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim 100 answer): only the final headers count.
        headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string::npos) {
        // Lines with no colon, such as the blank line ending the headers, add nothing; the value
        // keeps any later colons, so 'Host: a:8080' gives 'a:8080'.
        headers.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    // Answering anything but the full length would make libcurl fail the transfer.
    return size * count;
}

// libcurl calls this repeatedly during the transfer, so a cancel from another thread is seen at
// its next call.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero answer makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<Transfer*>(user)->cancel->cancelled() ? 1 : 0;
}

HeaderList headerList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    auto add = [&list](const std::string& line) {
        // curl_slist_append returns null on failure and leaves the old list intact, so that list
        // is freed here before throwing.
        curl_slist* grown = curl_slist_append(list, line.c_str());
        if (grown == nullptr) {
            curl_slist_free_all(list);
            throw std::bad_alloc();
        }
        list = grown;
    };
    for (const auto& h : request.headers) {
        // "Name;" is libcurl's way of sending a header with an empty value.
        add(h.value.empty() ? h.name + ";" : h.name + ": " + h.value);
    }
    // Bodies go at once; waiting for "100 Continue" only adds a delay.
    add("Expect:");
    return HeaderList(list);
}

MimeForm mimeForm(CURL* handle, const std::vector<FormPart>& parts) {
    // The form owns every part added to it; freeing the form frees them all.
    MimeForm form(curl_mime_init(handle));
    for (const auto& part : parts) {
        curl_mimepart* field = curl_mime_addpart(form.get());
        curl_mime_name(field, part.name.c_str());
        if (part.isFile()) {
            // Checked before anything is sent: libcurl would only find out mid-transfer.
            if (!std::ifstream(part.filePath, std::ios::binary).good() ||
                curl_mime_filedata(field, part.filePath.c_str()) != CURLE_OK) {
                throw TransportError("Arquivo não encontrado: " + part.filePath, false);
            }
            // Without a fileName, libcurl sends the base name of filePath.
            if (!part.fileName.empty()) {
                curl_mime_filename(field, part.fileName.c_str());
            }
        } else {
            // The size is passed explicitly, so a value holding NUL bytes goes whole.
            curl_mime_data(field, part.value.data(), part.value.size());
        }
        if (!part.contentType.empty()) {
            curl_mime_type(field, part.contentType.c_str());
        }
    }
    return form;
}

void setVerbAndBody(CURL* handle, const HttpRequest& request, curl_mime* form) {
    if (form != nullptr) {
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, form);
    } else if (!request.body.empty() || request.verb == Verb::Post || request.verb == Verb::Put) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.body.size()));
        // POSTFIELDS keeps only a pointer, so request.body must stay alive until curl_easy_perform
        // returns; perform holds the request by reference for that whole time.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    // The body options alone would make libcurl send a POST; CUSTOMREQUEST restores any other
    // verb, and a Post needs nothing more.
    if (request.verb == Verb::Get && form == nullptr && request.body.empty()) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    } else if (request.verb != Verb::Post) {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, verbName(request.verb));
    }
}

void setTransportOptions(CURL* handle, const HttpRequest& request) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Only http and https URLs are accepted, and redirects are not followed, so a 3xx comes back
    // as the answer.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    // Both the server certificate and its host name are verified.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals are not safe off the main thread; time-outs still apply.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // For libcurl a zero time-out means none, the same reading Deadline's runner gives to zero.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(request.transferTimeout.count()));
    if (!request.proxy.empty()) {
        curl_easy_setopt(handle, CURLOPT_PROXY, request.proxy.c_str());
    } else {
        // No proxy from the environment either: the registry says where to go.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }
    if (request.basicAuth) {
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(handle, CURLOPT_USERNAME, request.basicAuth->user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, request.basicAuth->password.c_str());
    }
}

}  // namespace

HttpResponse perform(const HttpRequest& request, const CancelToken& cancel) {
    ensureCurlInitialised();
    // A token cancelled before the start sends nothing.
    if (cancel.cancelled()) {
        throw TransferCancelled();
    }
    EasyHandle handle(curl_easy_init());
    if (!handle) {
        throw TransportError("libcurl could not create a transfer", false);
    }
    CURL* h = handle.get();
    // Lives on the stack for the whole call, which is what lets the callbacks point at it.
    Transfer transfer{&cancel, request.maxAnswerBytes, {}};
    // libcurl writes its detailed message here; it must outlive curl_easy_perform.
    char errorText[CURL_ERROR_SIZE] = {0};

    setTransportOptions(h, request);
    const HeaderList headers = headerList(request);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    // Like headers, the form is kept alive past curl_easy_perform because libcurl holds only
    // pointers to both.
    const MimeForm form = request.form.empty() ? MimeForm() : mimeForm(h, request.form);
    setVerbAndBody(h, request, form.get());

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    // The progress callback is only called with NOPROGRESS set to 0.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // An announced length past the limit is refused before the body is read.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxAnswerBytes));

    const CURLcode result = curl_easy_perform(h);
    // The token is checked even after a successful transfer, so a cancel landing after the last
    // byte still throws.
    if (result == CURLE_ABORTED_BY_CALLBACK || cancel.cancelled()) {
        throw TransferCancelled();
    }
    // onBody's refusal surfaces as a write error; tooLarge tells it apart from other write errors.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        throw AnswerTooLarge(request.maxAnswerBytes);
    }
    if (result != CURLE_OK) {
        const std::string text = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
        // Bytes of the request written to the connection: the service may have it.
        long requestBytes = 0;
        curl_easy_getinfo(h, CURLINFO_REQUEST_SIZE, &requestBytes);
        // The second argument is set only when the failure was a time-out.
        throw TransportError(text, result == CURLE_OPERATION_TIMEDOUT, requestBytes > 0);
    }
    // An HTTP error status such as 404 is still a successful transfer and returns normally with
    // that status.
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &transfer.response.status);
    return std::move(transfer.response);
}

}  // namespace zentro::http
