#pragma once

#include "platform/kit/protocol.h"
#include "practice_server/request.h"

#include <map>

namespace practice {

/// A test's tap on the server's lines. Requests go by "group.command" and replies by their bare command word;
/// the protocol's own messages go by the names in `builtin`.
class Tap {
public:
    struct Received {
        std::string name;
        kit::Object params;
        /// `kit::noRoom` for the zone.
        int roomId;
        int sessionId;
    };

    explicit Tap(bool recording) : recording_(recording) {}

    /// The requests so far, oldest first: all, or those of one name.
    std::vector<Received> received(std::string_view name = {}) const;
    void forgetReceived() { received_.clear(); }

    /// Gives a request to `handler` in place of its own.
    void intercept(const std::string& request, Handler handler) {
        interceptors_[request] = std::move(handler);
    }
    /// Leaves a request unhandled.
    void ignore(const std::string& request);

    /// Lets `change` alter the parameters of these replies on their way out.
    void edit(const std::string& reply, std::function<void(kit::Object&)> change);
    /// Keeps these replies back until `restore`.
    void hold(const std::string& reply) { rules_[reply].fate = Fate::Hold; }
    void drop(const std::string& reply) { rules_[reply].fate = Fate::Drop; }

    /// Undoes all of the above for a request or reply, and sends what was held.
    void restore(const std::string& name);

    /// Says what is sent in place of a message: nothing, something else, or several.
    using Filter = std::function<std::vector<kit::Message>(kit::Message)>;
    /// Puts every message through `filter` before any of the above; an empty one ends that.
    void setFilter(Filter filter) { filter_ = std::move(filter); }
    static std::string nameOf(const kit::Message& reply);

private:
    friend class Server;
    friend class Session;

    enum class Fate { Send, Hold, Drop };

    struct Rule {
        std::function<void(kit::Object&)> change;
        Fate fate = Fate::Send;
        std::vector<std::pair<Session*, kit::Message>> held;
    };

    void record(Received request);
    void pass(Session& session, kit::Message message);
    void applyRule(Session& session, kit::Message message);
    void forget(const Session& session);

    const bool recording_;
    std::vector<Received> received_;
    std::map<std::string, Handler> interceptors_;
    std::map<std::string, Rule> rules_;
    Filter filter_;
};

} // namespace practice
