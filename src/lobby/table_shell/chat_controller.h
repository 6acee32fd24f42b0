#pragma once

#include "app/updating.h"
#include "platform/engine/core/geometry.h"
#include "screens/core/listening_controller.h"

class CustomUIListView;

/// The table's chat: a ticker with the last message, and a window with the last hundred. The player's own
/// messages show when the server echoes them.
class ChatController : public Updating<ListeningRoomController> {
public:
    static ChatController* create();

    bool init() override;
    void listen(Observer* from, engine::Object* data) override;
    void update(float dt) override;

private:
    void on_open();
    void on_close();
    void on_send();

    void receive(const std::string& sender, const std::string& text);
    engine::Node* nextLine();
    void writeLine(engine::Node* line, const std::string& sender, const std::string& text);
    bool readerFollows() const;
    void bringIntoView(engine::Node* line, bool reused);
    CustomUIListView* list() const;

    /// Frames until the list glides to its end; 0 when it need not.
    int scrollCountdown_ = 0;
    std::string previousSender_;
    /// Of a line's "middle", as the layout gives it.
    engine::Size nameGap_;
};
