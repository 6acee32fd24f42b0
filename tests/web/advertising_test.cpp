/*
 * Runs the advertising client against a local web service, from request to closed popup. The
 * fixture is the client's delegate: callbacks become strings in a list, and the tests read them
 * one at a time in order. What the client sent is read from the service's visits, and what it
 * shows from the rig's scene. The service address and signing key reach the client through the
 * environment, so they are set before it is started.
 */
#include "web/ads/advertising.h"

#include "platform/engine/files/files.h"
#include "platform/engine/system/desktop.h"
#include "support/base/eventually.h"
#include "support/engine/engine_rig.h"
#include "web/md5.h"
#include "web_service.h"

#include <gmock/gmock.h>

namespace {

using namespace crosspromotion;
using test::eventually;

class Advertising : public testing::Test, public CPDelegate {
protected:
    Advertising() {
        // The members are built before this body runs, so the service already has an address to
        // publish here.
        engine::files::setSearchPaths({"graphics/"});
        setenv("KAVREL5_WEB_URL", web.url("").c_str(), 1);
        setenv("KAVREL5_ADS_SECRET", "12345678", 1);
        setCPDelegate(this, true);
    }
    // Unregisters while the members still exist; a later callback would otherwise write to a
    // destroyed list.
    ~Advertising() override { setCPDelegate(nullptr, true); }

    void onAdsLoaded() override { events.push_back("loaded"); }
    void onAdsRequestFailed(const std::string& message) override { events.push_back(message); }
    void onAdsShown() override { events.push_back("shown"); }
    void onAdsClosed() override { events.push_back("closed"); }
    void onAdsClicked() override { events.push_back("clicked"); }

    // Hands out each event once. An unexpected extra event is not lost but returned by the next
    // call, where it fails the comparison; "nothing" means that none came in time.
    std::string nextEvent() {
        if (!eventually([this] { return seen < events.size(); }))
            return "nothing";
        return events[seen++];
    }

    // Reads the first visit to the path, so a later request to the same path does not change the
    // answer.
    std::string formSentTo(const std::string& path) {
        return eventually([&] { return !web.visits(path).empty(); }) ? web.visits(path)[0].body : "nothing";
    }

    std::string offer() const {
        return R"({"result": 1, "request_id": "r7", "advertise_app_id": "other", "url": "https://shop.example/",
                   "url_img": ")" +
               web.url("/banner") + "\"}";
    }

    engine::Node* popup() const { return rig.scene()->childNamed("advertisement"); }

    test::EngineRig rig;
    test::WebService web;
    std::vector<std::string> events;
    size_t seen = 0;
};

TEST_F(Advertising, AnAdvertisementIsFetchedShownClickedAndClosed) {
    web.serve("/ads/config", {R"({"host": ")" + web.url("/v2") + "\"}"});
    web.serve("/v2/ads/request", {offer()});
    web.serve("/banner", {test::pictureBytes(2400, 600)});
    std::string opened;
    engine::setUrlOpener([&](const std::string& url) { opened = url; });
    int frames = 0;
    // The job belongs to an ordinary scene node, so its count tells whether the scene itself is
    // running.
    rig.show(engine::create<engine::Node>())->schedule("count", [&](float) { ++frames; });

    // Asking before the app id is known is allowed: the request waits and is sent once the id
    // arrives. The configuration served above moves it to the host ending in /v2.
    requestAds();
    initWithAppID("hall");
    ASSERT_EQ(nextEvent(), "loaded");
    EXPECT_TRUE(adsAvailable());
    const auto form = formSentTo("/v2/ads/request");
    // The signature is the MD5 of the app id followed by the secret, which ties the form to both.
    EXPECT_THAT(form,
                testing::MatchesRegex("publish_app_id=hall&platform=Android&country=.*&os=.+&devices_id=.+"
                                      "&devices_name=.+&resolution=[0-9]+x[0-9]+&sign=" +
                                      md5("hall12345678")));

    showAds();
    ASSERT_EQ(nextEvent(), "shown");
    EXPECT_EQ(formSentTo("/v2/ads/impression"), form + "&advertise_app_id=other&request_id=r7");
    EXPECT_NEAR(popup()->childNamed("picture")->boundsInScene().size().width, 1080, 0.1);
    // The popup starts fully transparent, and a tap at this point must open nothing.
    EXPECT_EQ(popup()->childNamed("picture")->displayedOpacity(), 0);
    rig.tapAt({600, 337});
    EXPECT_EQ(opened, "") << "touches count only once it has faded in";
    rig.stepSeconds(0.6f);
    rig.savePicture("advertisement");
    rig.tap(popup()->childNamed("accept"));
    EXPECT_EQ(nextEvent(), "clicked");
    EXPECT_EQ(opened, "https://shop.example/");
    // Impression and click report the same form: the original request plus the two ids taken from
    // the offer.
    EXPECT_EQ(formSentTo("/v2/ads/click"), formSentTo("/v2/ads/impression"));
    EXPECT_EQ(frames, 0) << "the scene stands still";

    rig.tap(popup()->childNamed("close"));
    rig.stepSeconds(0.6f);
    EXPECT_EQ(nextEvent(), "closed");
    EXPECT_EQ(popup(), nullptr);
    // The scene's jobs run again once the popup has gone.
    EXPECT_GT(frames, 0);

    // The same address now serves a grey picture, so a banner kept from the first round would show
    // the wrong colour.
    web.serve("/banner", {test::pictureBytes(200, 100, 90)});
    requestAds();
    ASSERT_EQ(nextEvent(), "loaded");
    showAds();
    ASSERT_EQ(nextEvent(), "shown");
    rig.stepSeconds(0.6f);
    const engine::Vec2 middle = popup()->childNamed("picture")->boundsInScene().center();
    EXPECT_EQ(rig.colorAt(middle), (engine::Color{90, 90, 90})) << "the new picture, not the last one";
}

TEST_F(Advertising, EachFailureIsReportedAndLeavesTheClientReady) {
    // In turn: a valid offer with an error status, a body that is not JSON, a refusal whose own
    // message is passed on, and a good offer whose banner is not served.
    const std::pair<test::WebService::Answer, const char*> failures[] = {
        {{offer(), 500}, "request ads no response!"},
        {{"<html>"}, "request ads response has parse error!"},
        {{R"({"result": 0, "message": "sold out"})"}, "sold out"},
        {{offer()}, "request ads loads image failed!"},
    };
    // No configuration is served here, so requests go to the base address, without /v2.
    initWithAppID("hall");
    for (const auto& [answer, message] : failures) {
        web.serve("/ads/request", answer);
        // Nothing is loaded yet, so this must report nothing; an event from it would be read in
        // place of the expected message.
        showAds();
        requestAds();
        EXPECT_EQ(nextEvent(), message);
        EXPECT_FALSE(adsAvailable());
    }
}

} // namespace
