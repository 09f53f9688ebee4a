/*
 * Loads PNG and JPEG pictures from web addresses into UI images, with a memory cache, a disk cache
 * and libcurl behind them. Load looks in the caches and otherwise joins or starts a transfer;
 * Update pumps the transfers, decodes and stores what arrived, and answers the waiters. Answers
 * known at once also wait in State::ready for Update, so no callback runs inside Load. Folder and
 * size limit are process-wide settings, while the rest of the state belongs to one component that
 * Get creates on demand.
 */
#include "sdk/ImageLibrary.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb_image.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/CurlLibrary.hpp"

namespace sdk {
namespace fs = std::filesystem;
namespace {

// At this limit a picture takes 4096 x 4096 x 4 bytes, or 64 MiB, once decoded.
constexpr int kMaxSide = 4096;
// Headless runs simulate their clock: a transfer is awaited in the frame that pumps it, up to this
// much wall time, as though the network answered at once.
constexpr int kHeadlessWaitMs = 5000;

// The image is held by handle because it may be destroyed while the picture is on its way; Update
// checks it before use.
struct Waiter {
    engine::Handle<engine::Image> target;
    ImageLibrary::Request request;
};

// One download and all the images that asked for its address. libcurl holds a raw pointer to it,
// so it must stay at the same place on the heap until its easy handle is cleaned up.
struct Transfer {
    CURL* easy = nullptr;
    std::string url;
    std::vector<std::uint8_t> body;
    bool tooLarge = false;
    std::vector<Waiter> waiters;
};

// An answer ready for its waiters: a picture, or the reason there is none.
struct Answer {
    std::vector<Waiter> waiters;
    std::shared_ptr<engine::Sprite> sprite;
    std::string url, error;
};

std::string& FolderSetting() {
    static std::string folder;
    return folder;
}
std::uintmax_t& LimitSetting() {
    static std::uintmax_t limit = ImageLibrary::kDefaultCacheLimit;
    return limit;
}
engine::Handle<ImageLibrary>& Current() {
    static engine::Handle<ImageLibrary> library;
    return library;
}

// libcurl's write callback, called once for each piece of the body. Returning less than it was
// given makes libcurl stop with a write error; tooLarge lets Update name the real reason.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (transfer->body.size() + n > ImageLibrary::kMaxPictureBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + n);
    return n;
}

// PNG or JPEG bytes as a sprite; none when they are not a picture of a sensible size.
std::shared_ptr<engine::Sprite> Decode(const std::vector<std::uint8_t>& bytes, const std::string& url) {
    // stb_image takes the length as an int, so longer input has to be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    int width = 0, height = 0, channels = 0;
    const int length = static_cast<int>(bytes.size());
    // Reads just the header, so an oversized picture is refused before memory for its pixels is
    // taken.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels) || width <= 0 ||
        height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    // The final 4 asks for RGBA whatever the file holds, so pixel i starts at byte 4 * i, even for
    // a grey or RGB picture.
    unsigned char* rgba = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!rgba) return nullptr;
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]};
    stbi_image_free(rgba);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = url;
    sprite->texture = std::make_shared<engine::Texture2D>(width, height, std::move(pixels));
    return sprite;
}

// Oldest use first, files go until the folder is within the limit.
void TrimCache(const std::string& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        total += entry.file_size(ec);
        files.emplace_back(entry.last_write_time(ec), entry.path());
    }
    // Sorts by write time, which Load renews on a disk hit, so the time stands for the last use
    // read from disk.
    std::sort(files.begin(), files.end());
    for (const auto& [time, path] : files) {
        // With a limit of 100 and files of 50, 40 and 30, oldest first, the total of 120 falls to
        // 70 after one removal and the rest stay.
        if (total <= LimitSetting()) break;
        std::uintmax_t size = fs::file_size(path, ec);
        // A file that cannot be removed stays in the total, so the loop goes on to the next. The
        // min keeps the unsigned total from wrapping below zero.
        if (fs::remove(path, ec)) total -= std::min(total, size);
    }
}

}  // namespace

struct ImageLibrary::State {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    // Keyed by easy handle, since that is what libcurl gives back when a transfer ends.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::vector<Answer> ready;  // answered from the cache or refused, delivered at the next pump
    // Decoded pictures by address, so a picture shown again (an icon cycle) is not decoded again.
    std::map<std::string, std::shared_ptr<engine::Sprite>> decoded;

    Transfer* InFlight(const std::string& url) {
        for (auto& [easy, t] : transfers)
            if (t->url == url) return t.get();
        return nullptr;
    }
};

// Creates the component on first use, and again if the earlier one has been destroyed and its
// handle is empty. Without libcurl multi stays null: cached pictures still load and new downloads
// are answered with an error.
ImageLibrary* ImageLibrary::Get() {
    if (!Current()) {
        const CurlLibrary* curl = CurlLibrary::Get();
        if (!curl) engine::Log::Error("[ImageLibrary] libcurl could not start: no picture will load");
        auto* go = engine::GameObject::Create("sdk.ImageLibrary");
        engine::GameObject::DontDestroyOnLoad(go);
        Current() = go->AddComponent<ImageLibrary>();
        Current()->state_ = std::make_unique<State>();
        Current()->state_->curl = curl;
        if (curl) Current()->state_->multi = curl->multi_init();
    }
    return Current().get();
}

ImageLibrary::~ImageLibrary() {
    if (!state_) return;
    // Easy handles leave the multi handle before they are cleaned up, and the multi handle goes
    // last, as libcurl requires.
    for (auto& [easy, transfer] : state_->transfers) {
        state_->curl->multi_remove_handle(state_->multi, easy);
        state_->curl->easy_cleanup(easy);
    }
    if (state_->multi) state_->curl->multi_cleanup(state_->multi);
}

void ImageLibrary::SetCacheFolder(std::string folder) {
    FolderSetting() = std::move(folder);
}
std::string ImageLibrary::cacheFolder() {
    if (!FolderSetting().empty()) return FolderSetting();
    return engine::Files::Join(engine::Files::persistentDataPath(), "ImageCache");
}
void ImageLibrary::SetCacheLimit(std::uintmax_t bytes) {
    LimitSetting() = bytes;
}

// Names the file by a 64-bit hash, since an address may hold characters or a length that a file
// name cannot. Sixteen hex digits, ".img" and the closing zero take 21 of the 32 bytes.
std::string ImageLibrary::CachePathOf(const std::string& url) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : url) hash = (hash ^ c) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.img", static_cast<unsigned long long>(hash));
    return engine::Files::Join(cacheFolder(), name);
}

bool ImageLibrary::IsFetchable(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    bool web = (head.rfind("http://", 0) == 0 && url.size() > 7) ||
               (head.rfind("https://", 0) == 0 && url.size() > 8);
    return web &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

// Counts waiting requests, not downloads: three images waiting for one address count as three. It
// does not create the library.
std::size_t ImageLibrary::pending() {
    if (!Current()) return 0;
    std::size_t n = Current()->state_->ready.size();
    for (auto& [easy, t] : Current()->state_->transfers) n += t->waiters.size();
    return n;
}

void ImageLibrary::Load(const std::string& url, engine::Image* target, Request request) {
    if (!target) return;
    State& s = *Get()->state_;
    Waiter waiter{target, std::move(request)};
    // Moves the waiter away, so it may run once per call; each use returns straight after it.
    auto answerNow = [&](std::shared_ptr<engine::Sprite> sprite, std::string error) {
        s.ready.push_back({{std::move(waiter)}, std::move(sprite), url, std::move(error)});
    };
    if (!IsFetchable(url)) return answerNow(nullptr, "not an http or https address");
    // Memory comes before disk, which saves both the read and the decoding.
    if (auto it = s.decoded.find(url); it != s.decoded.end()) return answerNow(it->second, "");
    const std::string path = CachePathOf(url);
    if (engine::Files::IsFile(path)) {
        auto bytes = engine::Files::ReadBytes(path);
        // A file that cannot be read or decoded is treated as damaged: it is removed and the
        // request goes on to a download.
        if (auto sprite = bytes ? Decode(*bytes, url) : nullptr) {
            std::error_code ec;
            fs::last_write_time(path, fs::file_time_type::clock::now(), ec);  // a use keeps it longer
            s.decoded[url] = sprite;
            return answerNow(sprite, "");
        }
        engine::Log::Warning("[ImageLibrary] A damaged cached picture was thrown away: " + url);
        std::error_code ec;
        fs::remove(path, ec);
    }
    // A second request for an address already on its way joins that transfer instead of
    // downloading it twice.
    if (Transfer* running = s.InFlight(url)) {
        running->waiters.push_back(std::move(waiter));
        return;
    }
    CURL* easy = s.multi ? s.curl->easy_init() : nullptr;
    if (!easy) return answerNow(nullptr, "libcurl is not available");
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->url = url;
    transfer->waiters.push_back(std::move(waiter));
    s.curl->easy_setopt(easy, CURLOPT_URL, url.c_str());
    s.curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same restriction, so a web address cannot lead on to another scheme such
    // as file.
    s.curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    s.curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    s.curl->easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes HTTP answers of 400 and above count as errors, so an error page is not passed to the
    // decoder.
    s.curl->easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    s.curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 10L);
    s.curl->easy_setopt(easy, CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for its timeouts, which matters in a program with several
    // threads.
    s.curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops early when the server announces too large a size; Collect covers answers that do not
    // announce one.
    s.curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxPictureBytes));
    s.curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    s.curl->easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    s.curl->easy_setopt(easy, CURLOPT_USERAGENT, "Tumblewick");
    s.curl->multi_add_handle(s.multi, easy);
    // Moving the unique_ptr leaves the Transfer where it is, so the pointer given to libcurl above
    // stays valid.
    s.transfers[easy] = std::move(transfer);
}

void ImageLibrary::Update() {
    State& s = *state_;
    // Taken out before delivery, so a callback that calls Load adds to a fresh list, answered at
    // the next Update, and does not disturb the loop below.
    std::vector<Answer> answers = std::move(s.ready);
    s.ready.clear();
    if (s.multi && !s.transfers.empty()) {
        int running = 0;
        s.curl->multi_perform(s.multi, &running);
        if (engine::Application::isHeadless()) {
            auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHeadlessWaitMs);
            while (running > 0 && std::chrono::steady_clock::now() < until) {
                // Sleeps until there is network activity or 50 ms have passed, instead of
                // spinning.
                s.curl->multi_poll(s.multi, nullptr, 0, 50, nullptr);
                s.curl->multi_perform(s.multi, &running);
            }
        }
        int left = 0;
        while (CURLMsg* message = s.curl->multi_info_read(s.multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            // Copied now because the message is no longer valid once its handle is removed from
            // the multi handle.
            CURLcode result = message->data.result;
            // The extracted node owns the Transfer to the end of this pass, so its body can still
            // be decoded and saved after the handle is gone.
            auto node = s.transfers.extract(easy);
            s.curl->multi_remove_handle(s.multi, easy);
            s.curl->easy_cleanup(easy);
            if (node.empty()) continue;
            Transfer& t = *node.mapped();
            Answer answer{std::move(t.waiters), nullptr, t.url, ""};
            // Tested first, because the stopped transfer also reports a write error, which would
            // hide the reason.
            if (t.tooLarge)
                answer.error = "the picture is larger than the library takes";
            else if (result != CURLE_OK)
                answer.error = s.curl->easy_strerror(result);
            else if (!(answer.sprite = Decode(t.body, t.url)))
                answer.error = "the answer is not a PNG or JPEG picture";
            if (answer.sprite) {
                s.decoded[t.url] = answer.sprite;
                engine::Files::CreateDirectory(cacheFolder());
                // Stores the bytes as received, not the decoded pixels, so a later read goes
                // through Decode again. Trimming is needed just after a successful write, when the
                // folder may have grown.
                if (engine::Files::WriteAtomic(CachePathOf(t.url), t.body.data(), t.body.size()))
                    TrimCache(cacheFolder());
            }
            answers.push_back(std::move(answer));
        }
    }
    for (Answer& answer : answers) {
        for (Waiter& w : answer.waiters) {
            engine::Image* image = w.target.get();
            if (!image) continue;  // its object is gone: nothing to show, nobody to tell
            // When there is no placeholder either, a failed request leaves the image with the
            // sprite it had.
            auto shown = answer.sprite ? answer.sprite : w.request.errorPlaceholder;
            if (shown) {
                image->setSprite(shown);
                // Drops the alpha to 0 at once, so the next call fades the new picture in from
                // nothing over the request's time.
                image->CrossFadeAlpha(0, 0, true);
                image->CrossFadeAlpha(1, w.request.fadeTime, true);
            }
            if (!answer.sprite && w.request.onError) w.request.onError(answer.error);
            // A callback may destroy the image's object: the next one is asked only while it stands.
            if (w.target && shown && w.request.onLoaded) w.request.onLoaded();
        }
    }
}

}  // namespace sdk
