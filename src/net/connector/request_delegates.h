/*
 * Declares the handlers that turn one message class each into client calls. `SmartFoxAppConnector`
 * makes a set of them for each client, files them under `Request::id` and calls `process` from its
 * request thread. They share one holder, so a disconnect handled by one takes the client from the
 * whole set.
 */
#pragma once

#include "net/messages.h"

#include <memory>

namespace kit {
class Client;
}

// A forward declaration is enough, since the delegates here keep just a reference.
class SmartFoxAppConnector;

/// The hold on one client that its request delegates share.
struct smartfox_wrapp {
    // Null once the disconnect request has been performed.
    std::shared_ptr<kit::Client> client;
};

/// Performs the requests of one message class, on the request thread.
template <class Message>
class AppBaseDelegate : public engine::Object {
public:
    using Request = Message;

    // An exception derived from `std::exception` that leaves this call is caught by
    // `runRequestJob` and reported as a lost connection.
    virtual void process(const Message& request) = 0;
};

template <class Message>
class AppBaseDelegateSmartFox : public AppBaseDelegate<Message> {
public:
    AppBaseDelegateSmartFox(std::shared_ptr<smartfox_wrapp> holder, SmartFoxAppConnector& connector)
        : holder_(std::move(holder)), connector_(connector) {}

protected:
    // There is no null check: the holder must still have its client when this is called.
    kit::Client& client() const { return *holder_->client; }

    std::shared_ptr<smartfox_wrapp> holder_;
    // Must outlive the delegate. The connector keeps the delegates in its own map.
    SmartFoxAppConnector& connector_;
};

struct ConnectionInputDelegate : AppBaseDelegateSmartFox<connect_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const connect_input& request) override;
};

struct LoginInputDelegate : AppBaseDelegateSmartFox<login_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const login_input& request) override;
};

struct LogoutInputDelegate : AppBaseDelegateSmartFox<log_out_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const log_out_input& request) override;
};

struct JoinRoomInputDelegate : AppBaseDelegateSmartFox<join_room_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const join_room_input& request) override;
};

// Ends the life of the set it belongs to: it empties the shared holder and has the connector
// forget the delegates.
struct DisconnectInputDelegate : AppBaseDelegateSmartFox<disconnect_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const disconnect_input& request) override;
};

struct ExtensionInputDelegate : AppBaseDelegateSmartFox<extension_data> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const extension_data& request) override;
};

struct PublicMessageInputDelegate : AppBaseDelegateSmartFox<public_message_input> {
    using AppBaseDelegateSmartFox::AppBaseDelegateSmartFox;
    void process(const public_message_input& request) override;
};
