#pragma once

#include "app/updating.h"
#include "net/listening.h"

#include <vector>

/// The count of unread mail on a mail button: its view holds the badge "hint" and the count "content". It
/// asks for nothing, but hears the two lists of mail whoever asked for them, and counts again every frame, so
/// that a letter read in a mail screen counts no more at once.
class MailButtonController : public Updating<Listening<Controller>> {
public:
    bool init() override;
    void onLinked() override;
    void update(float dt) override;

    /// The count last written on the badge.
    int lastUnread() const { return last_unread; }

private:
    std::vector<connection_object> admin_messages;
    std::vector<connection_object> user_messages;
    int last_unread = 0;
};
