/*
 * Runs the player's profile popup, the picture picker and the older profile popups against the
 * practice server. The tests fill the server's accounts before they open a profile, because it
 * asks for its data on opening, and then step time so that replies and movements can finish. A
 * picked picture goes from the sheet to the web upload, and its new address then goes to the lobby
 * server, the account and the user cache. The upload needs one key known to both sides, and the
 * login type in the cache decides what the player may change.
 */
#include "app/app_configuration.h"
#include "app/app_utils.h"
#include "app/game_type.h"
#include "app/user_cache.h"
#include "lobby/home/lobby_controller.h"
#include "platform/engine/render/image.h"
#include "practice_server/profiles.h"
#include "scenarios/tienlen/table_scenario.h"
#include "screens/core/change_user_password_controller.h"
#include "services/fold.h"
#include "services/mail/mail_controller.h"
#include "services/profile/picture_picker_sheet.h"
#include "services/profile/trade_history_controller.h"
#include "services/profile/user_info_controller.h"
#include "services/profile/user_info_controller_new.h"
#include "table/player_controller.h"
#include "ui/view.h"

#include <fstream>

namespace test {
namespace {

namespace config = app_configuration;
using testing::ElementsAre;
using testing::SizeIs;

// Given to the client and the server alike in preparePictures. One test changes the server's alone
// to get an upload refused.
constexpr char uploadKey[] = "practice-upload-key";
/// Chắn, which this client does not play.
constexpr int unplayedHere = 9;
/// Between a long name's end and its frame's, once it has slid.
constexpr float nameEndRoom = 25;
// Far enough apart for looksLike: the red channels differ by 240 and its tolerance is under 24, so
// one picture cannot pass for the other.
constexpr engine::Color teal{0, 160, 160};
constexpr engine::Color orange{240, 130, 20};

void writePicture(const std::string& path, int width, int height, engine::Color colour) {
    engine::Image image = engine::Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Points at the pixel's four bytes, red, green, blue and alpha. An alpha of 255 makes
            // it opaque, so nothing behind the avatar mixes into the colour that is read back.
            std::uint8_t* pixel = image.at(x, y);
            pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b, pixel[3] = 255;
        }
    }
    ASSERT_TRUE(image.savePng(path));
}

// Each channel may be off by up to 23, which leaves room for small shifts in drawing. A wanted 160
// accepts 137 to 183.
bool looksLike(engine::Color shown, engine::Color wanted) {
    const auto near = [](int a, int b) { return std::abs(a - b) < 24; };
    return near(shown.r, wanted.r) && near(shown.g, wanted.g) && near(shown.b, wanted.b);
}

// One text per direct child, in order, so ElementsAre on the result checks the number of rows and
// their order too.
std::vector<std::string> texts(engine::Node* container, std::string_view key) {
    std::vector<std::string> found;
    for (const engine::Ptr<engine::Node>& row : container->children())
        found.push_back(ui::text(row.get(), key));
    return found;
}

class Profile : public TableScenario {
protected:
    UserInfoController_New* profile() const { return controller<UserInfoController_New>(); }
    PicturePickerSheet* sheet() const { return controller<PicturePickerSheet>(); }
    practice::Profiles& profiles() { return *server().find<practice::Profiles>(); }
    // Searches within the profile alone. The lobby's bar has an "avatar" as well, so a search of
    // the whole scene could find the wrong one. The profile must be open.
    engine::Node* node(std::string_view key) const { return ui::find(profile(), key); }

    void enterLobby() {
        // The account has to exist on the server before the login. Its name and its nick differ on
        // purpose: requests carry the name, the screen shows the nick.
        server().accounts().add("lanchi", "matkhau1").nick = ownNick;
        logIn("lanchi", "matkhau1");
        ASSERT_TRUE(waitFor<LobbyController>());
        stepSeconds(0.6f);
    }
    void openOwnProfile() {
        tap("user_button");
        ASSERT_TRUE(waitFor<UserInfoController_New>());
        stepSeconds(0.6f);
    }
    /// A folder of pictures that the chooser shows, and an upload key that both sides know.
    /// After the start, which reads the settings.
    void preparePictures() {
        // By name the picker lists huge.png, lotus.png and sunset.png, so the tests know them as
        // 0, 1 and 2. The text file must not appear.
        writePicture(pictures_.path() + "lotus.png", 300, 200, teal);
        writePicture(pictures_.path() + "sunset.png", 160, 240, orange);
        std::ofstream(pictures_.path() + "notes.txt") << "no picture";
        // A PNG signature followed by filler up to 9 * 1,048,576 = 9,437,184 bytes. That is enough
        // for the picker to call it too large.
        std::string huge = "\x89PNG\r\n\x1a\n";
        huge.resize((9u << 20), 'x');
        // Binary mode keeps the line-end bytes of the signature as they are on every platform.
        std::ofstream(pictures_.path() + "huge.png", std::ios::binary) << huge;
        config::__PICTURES_FOLDER__ = pictures_.path();
        config::__SECRET_KEY__ = uploadKey;
        profiles().signWith(uploadKey);
    }
    engine::Node* pictureCell(size_t index) const {
        // The sheet holds rows of five: index 7 would be row 1, cell 2. The three test pictures
        // all lie in row 0.
        return ui::find(sheet(), "picture_container")->children()[index / 5]->children()[index % 5].get();
    }
    void openPicker() {
        tap("avatar_container");
        ASSERT_TRUE(waitFor<PicturePickerSheet>(1));
        // The previews are made after the sheet has opened, so wait for them before a cell is
        // tapped or a snapshot is taken.
        ASSERT_TRUE(stepUntil([this] { return sheet()->previewsDone(); }));
        stepSeconds(0.5f);
    }
    void choosePicture(size_t index) {
        tap(pictureCell(index));
        tap("choose_button");
        stepSeconds(0.6f);
    }
    // Reads the drawn pixel at the avatar's centre, which proves that the picture itself is shown
    // and not merely that its address was stored.
    engine::Color colourOf(engine::Node* avatar) { return colorAt(avatar->boundsInScene().center()); }

    TemporaryDirectory pictures_;
};

TEST_F(Profile, OwnShowsTheAccountTheGamesAndTheHistory) {
    enterLobby();
    // Filled before the profile opens, as it asks once on opening. The four entries cover a played
    // game, one that this client lacks, one without matches and one with a loss.
    account().games[GameType::__TA_LA__.id] = {.matches = 2, .wins = 1, .losses = 1, .moneyChange = 300};
    account().games[unplayedHere] = {.matches = 40, .wins = 20};
    account().games[GameType::__BA_CAY__.id] = {};
    account().games[GameType::__MAU_BINH__.id] = {
        .matches = 7, .wins = 3, .draws = 1, .losses = 3, .biggestWin = 5'000, .moneyChange = -1'200};
    account().recharges = {{"Thẻ Viettel 10.000 đ: +10.000 xu", 1, 1'500'000'000'000},
                           {"Tin nhắn 8079", 0, 1'500'000'360'000}};
    account().exchanges = {{"Đổi thẻ Mobifone 50.000 đ", 3, 1'510'000'000'000}};
    // If the client did list this game, the checks below that expect its row to be missing would
    // be wrong.
    ASSERT_FALSE(std::ranges::count(config::__LIST_ACTIVE_ID_GAME_CLIENT__, unplayedHere));
    openOwnProfile();
    stepSeconds(1);
    // One request for the opening, and it names the account rather than the nick.
    const std::vector<kit::Object> asked = requests("lobby.get_user_statistic");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].text("user_name"), "lanchi");
    EXPECT_THAT(requests("lobby.get_transaction_log"), SizeIs(1));
    EXPECT_EQ(profile()->currentTab(), UserInfoController_New::infoTab);
    EXPECT_EQ(textOf("user_name"), ownNick);
    EXPECT_EQ(textOf("user_money"), app_utils::getSplitMoney(account().coins));
    EXPECT_EQ(textOf("user_chip"), app_utils::getSplitMoney(game_model::__user_cache__->free_chip_money));
    EXPECT_TRUE(shows("chip_row"));
    EXPECT_EQ(textOf("user_id"), std::to_string(account().number));
    EXPECT_TRUE(shows("user_card_vip") && shows("change_avatar_mark"));
    EXPECT_TRUE(shows("lich_su_button") && shows("doi_mat_khau_button")) << "An account login";
    snap("profile_info");

    tap("thong_ke_button");
    stepSeconds(0.3f);
    EXPECT_EQ(profile()->currentTab(), UserInfoController_New::statisticsTab);
    // A game that this client does not play shows nowhere; the rows keep the server's order.
    engine::Node* rows = node("thong_ke_layout");
    EXPECT_THAT(texts(rows, "game_name"),
                ElementsAre(GameType::getGameName(0), GameType::getGameName(3), GameType::getGameName(8)));
    // Percentages are cut, not rounded: 3 of 7 is 42.8 and shows 42%. A game without matches shows
    // a plain 0, as there is nothing to divide by.
    EXPECT_THAT(texts(rows, "game_win"), ElementsAre("1 / 2 (50%)", "0", "3 / 7 (42%)"));
    EXPECT_THAT(texts(rows, "game_loi_lo"), ElementsAre("300", "0", "-1200"));
    EXPECT_THAT(texts(rows, "game_level"), ElementsAre("Level 1", "Level 1", "Level 2"));
    // The bar shows the way to the next level. The row with three wins has just reached level 2
    // and starts empty, while the row with one win is a third of the way through level 1.
    EXPECT_FLOAT_EQ(ui::find(rows->children()[2].get(), "game_percentage")->scaleX(), 0);
    EXPECT_FLOAT_EQ(ui::find(rows->children()[0].get(), "game_percentage")->scaleX(), 0.33f);
    // Sorted by matches. The unplayed game's 40 would come first if it were not left out, and the
    // game with no matches has no column either.
    engine::Node* most = node("most_play_game_layout");
    EXPECT_THAT(texts(most, "most_played_game_count"), ElementsAre("7", "2"))
        << "Most first, the unplayed left out";
    EXPECT_GT(most->children()[0]->height(), most->children()[1]->height());
    EXPECT_FALSE(shows("no_statistic") || shows("no_most_played"));
    snap("profile_statistics");

    engine::Node* expand = ui::find(rows->children()[2].get(), "expand_button");
    engine::Node* panel = ui::find(rows->children()[2].get(), "thong_ke_content_layout");
    EXPECT_EQ(panel->height(), 0);
    // The second tap falls while the panel is still moving and must not turn it back: the panel
    // reaches its full 250 below.
    tap(expand);
    tap(expand);
    EXPECT_EQ(profile()->folds()[2]->state(), services::Fold::State::moving) << "A tap while it moves waits";
    stepSeconds(0.6f);
    EXPECT_EQ(panel->height(), 250);
    EXPECT_TRUE(expand->childNamed("image2")->visible() && !expand->childNamed("image1")->visible());
    // Three rows of 60 and the open panel of 250 make 430. The list has to grow with the panel, or
    // the unfolded part would not fit in it.
    EXPECT_GT(rows->height(), 3 * 60 + 250);
    snap("profile_statistics_unfolded");
    tap(expand);
    stepSeconds(0.6f);
    EXPECT_EQ(panel->height(), 0);
    EXPECT_TRUE(expand->childNamed("image1")->visible());

    tap("lich_su_button");
    stepSeconds(0.3f);
    engine::Node* recharges = node("giao_dich_layout");
    EXPECT_THAT(texts(recharges, "item_detail"),
                ElementsAre(account().recharges[0].description, "Tin nhắn 8079"));
    // The types 1 and 0 given above appear as the card and the text message.
    EXPECT_THAT(texts(recharges, "item_type"),
                ElementsAre(text("tradehistory", "CARD"), text("tradehistory", "SMS")));
    EXPECT_EQ(texts(recharges, "item_time")[0], app_utils::getTimeFromMiliseconds(1'500'000'000'000));
    EXPECT_FALSE(shows("doi_thuong_listview") || shows("no_transaction"));
    snap("profile_history");
    // One button switches between the two lists, so a second tap brings the recharges back.
    tap("xem_giao_dich_button");
    EXPECT_TRUE(shows("doi_thuong_listview") && !shows("giao_dich_listview"));
    EXPECT_THAT(texts(node("doi_thuong_layout"), "item_detail"), ElementsAre("Đổi thẻ Mobifone 50.000 đ"));
    snap("profile_exchanges");
    tap("xem_giao_dich_button");
    EXPECT_TRUE(shows("giao_dich_listview"));

    tap("doi_mat_khau_button");
    EXPECT_TRUE(waitFor<ChangeUserPasswordController>());
    // Two popups lie over each other here and each has a "close", so the paths say which one is
    // meant. The upper one goes first.
    tap("board/close");
    tap("main_center/close");
    stepSeconds(0.3f);
    EXPECT_FALSE(profile());
}

TEST_F(Profile, AnAccountThatHasPlayedNothingSaysSo) {
    enterLobby();
    openOwnProfile();
    tap("thong_ke_button");
    stepSeconds(0.3f);
    // No rows at all, and both notes take their place.
    EXPECT_TRUE(node("thong_ke_layout")->children().empty());
    EXPECT_TRUE(shows("no_statistic") && shows("no_most_played"));
    snap("profile_statistics_empty");
}

TEST_F(Profile, ASeatOpensThatPlayersProfileWithoutWhatIsTheirOwn) {
    enter(mienNam, threeBots);
    // The binding is a reference into the dealer's players, so the games go to the real account.
    // They are set before the seat is tapped, since the profile asks for them on opening.
    const auto& [seat, player] = *dealer().players().begin();
    player.account->games[GameType::__SAM__.id] = {.matches = 4, .wins = 4, .biggestWin = 9'000};
    const auto* seatView = dynamic_cast<PlayerController*>(table().playerAt(seat));
    ASSERT_TRUE(seatView);
    tap(seatView->getView());
    ASSERT_TRUE(waitFor<UserInfoController_New>());
    stepSeconds(1.5f);
    EXPECT_EQ(profile()->accountName(), player.account->name) << "A seat knows its player by the account";
    EXPECT_EQ(requests("lobby.get_user_statistic").back().text("user_name"), player.account->name);
    EXPECT_EQ(textOf("user_name"), player.account->nick);
    EXPECT_EQ(textOf("user_money"), app_utils::getSplitMoney(player.account->coins));
    EXPECT_FALSE(shows("chip_row")) << "Nobody knows another's free chips here";
    EXPECT_FALSE(shows("lich_su_button") || shows("doi_mat_khau_button") || shows("change_avatar_mark"));
    snap("profile_other");
    tap("avatar_container");
    // A few steps give a sheet the time to appear. Checking straight after the tap could miss one
    // that opens late.
    step(5);
    EXPECT_FALSE(sheet());

    tap("thong_ke_button");
    stepSeconds(0.3f);
    EXPECT_THAT(texts(node("thong_ke_layout"), "game_most_win"), ElementsAre("9000"));
    EXPECT_THAT(texts(node("thong_ke_layout"), "game_level"), ElementsAre("Level 2"));
}

// Both profiles report the same account name here, so the name cannot tell them apart. The history
// button and the chip row show which one is taken as the player's own.
TEST_F(Profile, AtADealerTableTheOwnSeatIsTheOwnProfileAndANumberLikeTheAccountIsAnothers) {
    // The tables against the house know their players by number, and an account of a social login is named
    // by digits: here the same as the bot's number.
    practice::Table& blackjack = served(threeBots, &GameType::__BLACKJACK__);
    ASSERT_FALSE(blackjack.players().empty());
    const auto& [botSeat, bot] = *blackjack.players().begin();
    // The bot's number written as text becomes the name of the player's account, which makes the
    // two collide.
    const std::string digits = std::to_string(bot.account->number);
    server().accounts().add(digits, "matkhau1").nick = ownNick;
    logIn(digits, "matkhau1");
    enter(&GameType::__BLACKJACK__, threeBots);
    sit(blackjack.freeSeats().front());

    const auto openAt = [&](int seat) {
        tap(playerView(seat));
        ASSERT_TRUE(waitFor<UserInfoController_New>());
        // The name shows after a moment.
        stepSeconds(1.5f);
    };
    openAt(ownSeat());
    EXPECT_EQ(profile()->accountName(), digits);
    EXPECT_EQ(requests("lobby.get_user_statistic").back().text("user_name"), digits);
    EXPECT_TRUE(shows("lich_su_button") && shows("chip_row"));
    tap("main_center/close");
    stepSeconds(0.6f);
    // The first profile must be gone before the next seat is tapped, or the wait in openAt would
    // find the old one and pass at once.
    ASSERT_FALSE(profile());

    openAt(botSeat);
    EXPECT_EQ(profile()->accountName(), digits) << "The seat's number";
    EXPECT_EQ(textOf("user_name"), bot.account->nick);
    EXPECT_FALSE(shows("lich_su_button") || shows("chip_row"));
}

TEST_F(Profile, TheLoginDecidesThePasswordAndThePictureOfTheOwnProfile) {
    struct Case {
        int login;
        bool password;
        bool picture;
    };
    enterLobby();
    preparePictures();
    account().games[GameType::__SLOT_MACHINE__.id] = {.matches = 1, .wins = 1};
    // An account login may change both, a quick login just the picture, and a social login
    // neither. The history stays open to all three.
    for (const Case& each : {Case{game_model::__USER__, true, true}, Case{game_model::__QUICK__, false, true},
                             Case{game_model::__FACEBOOK__, false, false}}) {
        // Adds the login type to a failure message, as the cases share the same lines.
        SCOPED_TRACE(each.login);
        // Written straight into the cache without a new login, and before the profile opens, so
        // that the popup is built for this type.
        game_model::__user_cache__->login_type = each.login;
        openOwnProfile();
        EXPECT_EQ(shows("doi_mat_khau_button"), each.password);
        EXPECT_TRUE(shows("lich_su_button"));
        EXPECT_EQ(shows("change_avatar_mark"), each.picture);
        tap("avatar_container");
        step(5);
        EXPECT_EQ(sheet() != nullptr, each.picture);
        // An open sheet is cancelled so that the statistics tab and the next case start without
        // it. Cancelling sends nothing, as the count after the loop shows.
        if (sheet()) {
            tap("cancel_button");
            stepSeconds(0.5f);
        }
        tap("thong_ke_button");
        stepSeconds(0.3f);
        // The slot machine has no small icon: its row shows none.
        engine::Node* rows = node("thong_ke_layout");
        ASSERT_THAT(texts(rows, "game_name"),
                    ElementsAre(GameType::getGameName(GameType::__SLOT_MACHINE__.id)));
        EXPECT_FALSE(ui::find(rows->children()[0].get(), "game_icon")->visible());
        tap("main_center/close");
        stepSeconds(0.6f);
        ASSERT_FALSE(profile());
    }
    EXPECT_EQ(server().web().requestCount(practice::path::upload), 0);
}

TEST_F(Profile, APickedPictureBecomesTheAvatarInTheBarAndAtTheTable) {
    enterLobby();
    preparePictures();
    openOwnProfile();
    openPicker();
    ASSERT_THAT(sheet()->pictures(), SizeIs(3)) << "PNG and JPEG only, by name";
    EXPECT_EQ(sheet()->pictures()[1].filename(), "lotus.png");
    EXPECT_FALSE(enabled("choose_button")) << "Nothing is picked yet";
    tap(pictureCell(1));
    snap("picture_picker");

    // Picture 0 is the oversized one. The client turns it down itself: the sheet stays open with a
    // note and the server stores nothing, so another picture can be picked from the same sheet.
    choosePicture(0);
    EXPECT_TRUE(sheet());
    EXPECT_EQ(textOf("note"), text("userinfo", "PICTURE_TOO_LARGE"));
    EXPECT_EQ(profiles().uploads(), 0);

    choosePicture(1);
    EXPECT_FALSE(sheet());
    // The avatar request follows the upload's reply, as it carries the address that the reply
    // gives. So wait for the request rather than for the sheet to close.
    ASSERT_TRUE(stepUntil([this] { return !requests("lobby.change_avatar").empty(); }));
    stepSeconds(0.6f);
    const std::string url = requests("lobby.change_avatar")[0].text("avatar");
    EXPECT_TRUE(url.starts_with(server().web().url(practice::Profiles::uploadedFolder))) << url;
    EXPECT_EQ(account().avatar, url);
    EXPECT_EQ(game_model::__user_cache__->avatar, url);
    EXPECT_TRUE(looksLike(colourOf(node("avatar")), teal));
    tap("main_center/close");
    stepSeconds(0.6f);
    EXPECT_TRUE(looksLike(colourOf(find("avatar")), teal)) << "The bar shows it";

    // Another player at the table sees it there.
    choose(mienNam, threeBots);
    // One bot leaves seats free for both the other player and the own one.
    dealer().setBots(1);
    Peer& other = line().logIn("minh");
    // The other player joins before the own player sits down, as it has to be in the room to
    // receive the new_player message that carries the avatar.
    other.client.joinRoom(dealer().room().name());
    line().settle();
    enter();
    sit(dealer().freeSeats().front());
    std::vector<std::string> seen;
    // The message may also announce others, so it is filtered by the account name. ElementsAre
    // then wants exactly one, with the new address.
    for (const kit::Object& seated : other.replies("new_player"))
        if (seated.text("user_id") == "lanchi")
            seen.push_back(seated.text("player_avatar"));
    EXPECT_THAT(seen, ElementsAre(url));
    EXPECT_TRUE(looksLike(colourOf(ui::find(playerView(ownSeat()), "avatar")), teal));
}

TEST_F(Profile, ARefusedCancelledOrLateUploadChangesNothing) {
    enterLobby();
    preparePictures();
    const std::string before = account().avatar;
    openOwnProfile();

    openPicker();
    tap("cancel_button");
    stepSeconds(0.5f);
    EXPECT_FALSE(sheet());

    // Changes the server's key alone, so the client signs with one that no longer matches and the
    // upload is refused.
    profiles().signWith("another-key");
    openPicker();
    choosePicture(2);
    EXPECT_EQ(toast(), "Khóa tải ảnh không đúng.");
    EXPECT_EQ(profiles().uploads(), 0);

    // The profile closes while the picture is being chosen, and while it travels.
    profiles().signWith(uploadKey);
    openPicker();
    // The sheet outlives the profile that opened it. A picture chosen now closes the sheet but
    // sends no upload, so the count stays at the one refused before.
    profile()->on_exit();
    stepSeconds(0.5f);
    choosePicture(2);
    EXPECT_FALSE(sheet());
    EXPECT_EQ(server().web().requestCount(practice::path::upload), 1) << "Only the refused one";
    openOwnProfile();
    openPicker();
    // Holds the upload back so that the profile is sure to close while the picture travels, and
    // then lets it go on.
    stallDocument(practice::path::upload);
    choosePicture(2);
    profile()->on_exit();
    releaseDocument(practice::path::upload);
    // The refused upload was answered with status 200 too, its refusal being in the reply's
    // content. So two such lines mean that the late one has arrived.
    ASSERT_TRUE(stepUntil([] { return loggedLines("/upload: status 200").size() == 2; }));
    stepSeconds(0.5f);
    EXPECT_EQ(profiles().uploads(), 1) << "Stored, but the profile has gone";
    // The picture is on the server, but nobody is left to take its address: no request goes out,
    // and the account and the cache keep the old avatar.
    EXPECT_THAT(requests("lobby.change_avatar"), SizeIs(0));
    EXPECT_EQ(account().avatar, before);
    EXPECT_EQ(game_model::__user_cache__->avatar, before);
}

TEST_F(Profile, WithoutAnUploadKeyNothingIsChosenOrSent) {
    enterLobby();
    // Cleared after the login, as the start reads the settings and could fill the key in again.
    config::__SECRET_KEY__.clear();
    openOwnProfile();
    // Announced before the tap that causes it.
    expectWarning("no upload key");
    tap("avatar_container");
    step(5);
    EXPECT_FALSE(sheet());
    EXPECT_EQ(toast(), text("userinfo", "ERROR_UPLOAD_IMAGE"));
}

TEST_F(Profile, ALongNameSlidesToAndFroAndOddTextsStayInTheirRows) {
    enterLobby();
    // The description starts with two bytes that are not valid UTF-8 and a line break, then 400
    // wide letters. The row must keep all that within its width and height.
    account().recharges = {{std::string("\xff\xfe\n") + std::string(400, 'W'), 2, 1'500'000'000'000}};
    // Created directly instead of by a tap on the bar, so that the test can choose the name. The
    // lambda runs at once, and open holds the popup it returns.
    auto* open = [this](const std::string& name) {
        auto* popup = UserInfoController_New::create("lanchi", name, true);
        ui::openPopup(controller<LobbyController>(), popup);
        return popup;
    }(std::string(60, 'W'));
    engine::Node* name = ui::find(open, "user_name");
    engine::Node* frame = ui::find(open, "user_name_frame");
    // From its start to its end in a second, a rest, and back, again and again.
    stepSeconds(1);
    std::vector<float> places;
    // Samples the place at each step for seven seconds, at 60 steps a second, which takes in both
    // ends of the slide.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        step();
        places.push_back(name->boundsInScene().x);
    }
    const float start = frame->boundsInScene().x;
    // At the far end the name's right edge stands 25 inside the frame's. For a frame from 100 to
    // 300 and a name 600 wide, x goes from 100 to 300 - 25 - 600 = -325.
    const float end = frame->boundsInScene().maxX() - nameEndRoom - name->boundsInScene().width;
    EXPECT_NEAR(std::ranges::max(places), start, 1);
    EXPECT_NEAR(std::ranges::min(places), end, 1);
    const auto atEnd = std::ranges::count_if(places, [end](float x) { return std::abs(x - end) < 1; });
    // More than 120 samples at the end are over two seconds of rest, more than a name that turned
    // round at once would give.
    EXPECT_GT(atEnd, 2 * 60) << "It rests there twice";
    tap("lich_su_button");
    stepSeconds(0.3f);
    engine::Node* row = ui::find(open, "giao_dich_layout")->children().at(0).get();
    EXPECT_LE(ui::find(row, "item_detail")->boundsInScene().maxX(), row->boundsInScene().maxX());
    EXPECT_LE(ui::find(row, "item_detail")->boundsInScene().height, row->boundsInScene().height);
    ui::close(open);

    // A short name fits its frame and must not slide. Its place is read once the popup has
    // settled, and again two seconds later.
    auto* still = UserInfoController_New::create("lanchi", "Lan", true);
    ui::openPopup(controller<LobbyController>(), still);
    stepSeconds(1.1f);
    const float shortStart = ui::find(still, "user_name")->boundsInScene().x;
    stepSeconds(2);
    EXPECT_EQ(ui::find(still, "user_name")->boundsInScene().x, shortStart);
}

TEST_F(Profile, TheOlderProfileAndTradeHistoryOpen) {
    enterLobby();
    account().games[GameType::__SAM__.id] = {.matches = 3, .wins = 1};
    account().recharges = {{"Thẻ Viettel 10.000 đ: +10.000 xu", 1, 1'500'000'000'000}};
    // Opened with false although it is the own account, so the mark for changing the avatar stays
    // hidden.
    auto* older = UserInfoController::create("lanchi", ownNick, false);
    ui::openPopup(controller<LobbyController>(), older);
    stepSeconds(0.6f);
    EXPECT_EQ(textOf("user_money"), app_utils::checkDisplayMoney(account().coins));
    EXPECT_EQ(textOf("user_id"), "(ID " + std::to_string(account().number) + " )");
    EXPECT_FALSE(shows("setting_ava"));
    EXPECT_THAT(texts(ui::find(older, "game_info_container"), "game_win"), ElementsAre("1 / 3 (33%)"));
    // The lobby may have asked for the mail already, so the count is taken first and one more is
    // expected.
    const size_t asked = requests("lobby.get_user_message").size();
    tapText("Hộp thư");
    ASSERT_TRUE(waitFor<MailController>());
    EXPECT_EQ(requests("lobby.get_user_message").size(), asked + 1) << "The profile asks for the mail";
    // The mail is closed first, so that the trade history opens over the profile with nothing
    // between them.
    ui::close(controller<MailController>());
    step();

    ui::openPopup(older, TradeHistoryController::create());
    stepSeconds(0.6f);
    auto* history = controller<TradeHistoryController>();
    EXPECT_THAT(texts(ui::find(history, "purchase_layout"), "detail"),
                ElementsAre(account().recharges[0].description));
    tap("gif_button");
    EXPECT_EQ(history->currentTab(), TradeHistoryController::giftTab);
    EXPECT_TRUE(shows("gift_list") && !shows("purchase_list"));
}

} // namespace
} // namespace test
