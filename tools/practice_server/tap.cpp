/*
 * Records requests and lets a test change, delay or discard outgoing messages. A message enters at
 * `pass`, goes through the filter if one is set, then meets the rule kept under its name, or goes
 * straight to the session when there is none. Held messages wait in their rule until `restore`
 * sends them or `forget` discards them.
 */
#include "practice_server/tap.h"

#include "practice_server/session.h"

#include <algorithm>
#include <iterator>

namespace practice {

std::vector<Tap::Received> Tap::received(std::string_view name) const {
    std::vector<Received> found;
    std::copy_if(received_.begin(), received_.end(), std::back_inserter(found),
                 [&](const Received& request) { return name.empty() || request.name == name; });
    return found;
}

void Tap::ignore(const std::string& request) {
    intercept(request, [](const Request&) {});
}

void Tap::edit(const std::string& reply, std::function<void(kit::Object&)> change) {
    rules_[reply].change = std::move(change);
}

void Tap::restore(const std::string& name) {
    interceptors_.erase(name);
    if (auto rule = rules_.extract(name)) {
        // These messages were edited before they were held, so they go straight to the session
        // rather than through `applyRule` again.
        for (auto& [session, message] : rule.mapped().held)
            session->transmit(std::move(message));
    }
}

void Tap::record(Received request) {
    if (recording_)
        received_.push_back(std::move(request));
}

std::string Tap::nameOf(const kit::Message& reply) {
    return reply.action == kit::action::extension ? reply.params.text(kit::key::command)
                                                  : builtinName(reply.action);
}

void Tap::pass(Session& session, kit::Message message) {
    if (!filter_)
        return applyRule(session, std::move(message));
    for (kit::Message& filtered : filter_(std::move(message)))
        applyRule(session, std::move(filtered));
}

void Tap::applyRule(Session& session, kit::Message message) {
    const bool extension = message.action == kit::action::extension;
    const auto found = rules_.find(nameOf(message));
    if (found == rules_.end())
        return session.transmit(std::move(message));

    Rule& rule = found->second;
    // An extension message carries the reply's own parameters as a nested object, so that is
    // lifted out, changed and put back.
    if (rule.change && extension) {
        kit::Object params = message.params.takeObject(kit::key::params);
        rule.change(params);
        message.params.put(kit::key::params, std::move(params));
    } else if (rule.change) {
        rule.change(message.params);
    }
    if (rule.fate == Fate::Send)
        session.transmit(std::move(message));
    else if (rule.fate == Fate::Hold)
        rule.held.emplace_back(&session, std::move(message));
}

// The rules hold plain pointers to sessions, which `restore` dereferences, so a session's held
// messages must go before it does.
void Tap::forget(const Session& session) {
    for (auto& [name, rule] : rules_)
        std::erase_if(rule.held, [&](const auto& held) { return held.first == &session; });
}

} // namespace practice
