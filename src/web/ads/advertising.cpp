#include "web/ads/advertising.h"

#include "app/deployment.h"
#include "app/json_reader.h"
#include "app/thread_pool.h"
#include "platform/engine/core/scheduler.h"
#include "platform/engine/core/shutdown.h"
#include "platform/engine/loop/main_loop.h"
#include "platform/engine/system/desktop.h"
#include "web/ads/ads_popup.h"
#include "web/ads/ads_service.h"
#include "web/ads/extparamskey.h"
#include "web/image_cache.h"

#include <atomic>
#include <optional>

namespace crosspromotion {
namespace {

enum class State { NotInitialised, LoadingConfig, Ready, Requesting, Available, Showing };

/// Everything but the delegate is changed on the pool's one thread only; others may read the state.
class Client {
public:
    Client() {
        engine::atShutdown([this] { _request_pool.stop(false); });
    }

    /// Runs a step on the pool.
    template <class Step, class... Args>
    void queue(Step step, Args... args) {
        _request_pool.push([=, this](int) { (this->*step)(args...); });
    }

    bool available() const { return __state__ == State::Available; }

    void setDelegate(CPDelegate* delegate, bool onMainThread) {
        const std::lock_guard lock(__init_lock__);
        _delegate = delegate;
        _tarvoThread = onMainThread;
    }

    void onInit(const AdsService& service) {
        if (__state__ != State::NotInitialised)
            return;
        service_ = service;
        __state__ = State::LoadingConfig;
        get(service_.__link_config__, answeredBy(&Client::onConfig), false);
    }

    void onRequestAds() {
        if (__state__ == State::Ready) {
            __state__ = State::Requesting;
            service_.send(command::ADS_REQUEST, nullptr, answeredBy(&Client::onAdvertisement));
        } else if (__state__ == State::NotInitialised || __state__ == State::LoadingConfig) {
            __request_pending__ = true;
        }
    }

    void onShowAds() {
        if (!available() || !__cp_request__)
            return;
        __state__ = State::Showing;
        engine::postToMainThread(
            [this, path = _lastImageLocalPath, link = __cp_request__->link] { showPopup(path, link); });
        report(command::ADS_IMPRESSION);
    }

private:
    using Notice = std::function<void(CPDelegate&)>;

    ResponseCallback answeredBy(void (Client::*step)(bool, const std::string&)) {
        return [this, step](bool ok, const std::string& result) { queue(step, ok, result); };
    }

    void onConfig(bool ok, const std::string& body) {
        if (__state__ != State::LoadingConfig)
            return;
        if (const auto config = JsonReader::parse(body, "The advertising configuration"); ok && config)
            config->read("host", service_.__host__);
        __state__ = State::Ready;
        if (std::exchange(__request_pending__, false))
            requestAds();
    }

    void onAdvertisement(bool ok, const std::string& body) {
        if (!ok || __state__ != State::Requesting)
            return fail("request ads no response!");
        const auto answer = JsonReader::parse(body, "The advertising service");
        if (!answer)
            return fail("request ads response has parse error!");

        if (int result = 0; answer->read(extparamskey::__RESULT__, result) && result == 1) {
            __cp_request__ = CPRequest::from(*answer);
            return loadImage(__cp_request__->pictureUrl, answeredBy(&Client::onPicture), false, "", false,
                             nullptr);
        }
        std::string message;
        answer->read(extparamskey::__MESSAGE__, message);
        fail(message);
    }

    void onPicture(bool ok, const std::string& path) {
        if (!ok || __state__ != State::Requesting)
            return fail("request ads loads image failed!");
        _lastImageLocalPath = path;
        __state__ = State::Available;
        tellFromPool(&CPDelegate::onAdsLoaded);
    }

    void onClicked() { report(command::ADS_CLICK); }

    void report(const char* command) const {
        if (__cp_request__)
            service_.send(command, &*__cp_request__);
    }

    void dropAdvertisement() {
        _lastImageLocalPath.clear();
        __cp_request__.reset();
        __state__ = State::Ready;
    }

    void fail(const std::string& message) {
        dropAdvertisement();
        tellFromPool([message](CPDelegate& delegate) { delegate.onAdsRequestFailed(message); });
    }

    /// On the main thread.
    void showPopup(const std::string& picturePath, const std::string& link) {
        const auto click = [this, link] {
            queue(&Client::onClicked);
            engine::openUrl(link);
            tell(&CPDelegate::onAdsClicked);
        };
        const auto closed = [this] {
            queue(&Client::dropAdvertisement);
            tell(&CPDelegate::onAdsClosed);
        };
        auto* scene = engine::mainLoop().scene();
        if (!scene)
            return closed();
        engine::create<AdsPopup>(click, closed)->showOver(*scene, picturePath);
        tell(&CPDelegate::onAdsShown);
    }

    void tellFromPool(const Notice& notice) {
        const std::lock_guard lock(__init_lock__);
        if (_tarvoThread)
            engine::postToMainThread([this, notice] { tell(notice); });
        else
            tell(notice);
    }

    /// Under the lock, so that a delegate that has been replaced is no longer in use.
    void tell(const Notice& notice) {
        const std::lock_guard lock(__init_lock__);
        if (_delegate)
            notice(*_delegate);
    }

    std::atomic<State> __state__{State::NotInitialised};
    AdsService service_;
    bool __request_pending__ = false;
    std::optional<CPRequest> __cp_request__;
    std::string _lastImageLocalPath;

    /// Recursive, because a delegate may replace itself.
    std::recursive_mutex __init_lock__;
    CPDelegate* _delegate = nullptr;
    bool _tarvoThread = false;

    ctpl::thread_pool _request_pool{1};
};

Client& client() {
    static auto* instance = new Client;
    return *instance;
}

} // namespace

void initWithAppID(const std::string& appId) {
    const auto deployment = Deployment::fromEnvironment();
    client().queue(&Client::onInit, AdsService{deployment.adsUrl, deployment.adsConfigUrl,
                                               deployment.adsSecret, appinfo::of(appId)});
}

void setCPDelegate(CPDelegate* delegate, bool onMainThread) {
    client().setDelegate(delegate, onMainThread);
}

void requestAds() {
    client().queue(&Client::onRequestAds);
}

bool adsAvailable() {
    return client().available();
}

void showAds() {
    client().queue(&Client::onShowAds);
}

} // namespace crosspromotion
