#pragma once

#include <string>

/// The cross-promotion client: fetches an advertisement from a web service and shows it over the running
/// scene. The service's addresses and secret are values of the deployment.
namespace crosspromotion {

/// The first two calls come on the main thread only when the delegate asks for that; the others always do.
class CPDelegate {
public:
    virtual ~CPDelegate() = default;

    virtual void onAdsLoaded() = 0;
    virtual void onAdsRequestFailed(const std::string& message) = 0;
    virtual void onAdsShown() = 0;
    virtual void onAdsClosed() = 0;
    virtual void onAdsClicked() = 0;
};

/// Only the first call counts. Main thread only; the functions below are for any thread.
void initWithAppID(const std::string& appId);
/// The delegate is borrowed until another, or null, is set.
void setCPDelegate(CPDelegate* delegate, bool onMainThread);

/// A request made before the service is known waits for it.
void requestAds();
bool adsAvailable();
/// Does nothing unless an advertisement is available.
void showAds();

} // namespace crosspromotion
