// The image download-and-cache library: loads a picture address into a UI image, fading it in, with an
// error placeholder and loaded and error callbacks. Transfers run on libcurl's multi interface, pumped
// once a frame on the main thread (no thread of our own); every callback runs there. Pictures are kept
// on disk in the data folder under a hash of their address, within a size limit; a damaged file is
// thrown away and fetched again. Only http and https addresses are fetched.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Image;
}

namespace sdk {

class ImageLibrary : public engine::Component {
  public:
    static constexpr int kExecutionOrder = -19000;  // answers are seen by the frame they arrive in
    static constexpr float kDefaultFadeTime = 0.3f;
    static constexpr std::uintmax_t kDefaultCacheLimit = 32u << 20;
    static constexpr std::uintmax_t kMaxPictureBytes = 8u << 20;

    struct Request {
        float fadeTime = kDefaultFadeTime;  // real seconds; 0 shows the picture at once
        // Shown when the picture cannot be had; without one the image keeps what it showed.
        std::shared_ptr<engine::Sprite> errorPlaceholder;
        // The picture is shown: the downloaded one, or the placeholder after an error.
        std::function<void()> onLoaded;
        std::function<void(const std::string& why)> onError;
    };

    // Starts loading `url` into `target`. The answer comes in a later frame; an image destroyed
    // before it gets nothing and its callbacks are dropped.
    static void Load(const std::string& url, engine::Image* target, Request request);

    // The cache: the data folder's "ImageCache" unless set; files past the limit go, oldest use first.
    static void SetCacheFolder(std::string folder);
    static std::string cacheFolder();
    static void SetCacheLimit(std::uintmax_t bytes);
    // The cache file of an address.
    static std::string CachePathOf(const std::string& url);
    // Whether the address may be fetched (http or https, no spaces or control characters).
    static bool IsFetchable(const std::string& url);
    // Requests not answered yet.
    static std::size_t pending();

    ~ImageLibrary() override;
    void Update() override;

  private:
    struct State;
    static ImageLibrary* Get();
    std::unique_ptr<State> state_;
};

}  // namespace sdk
