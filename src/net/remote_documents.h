#pragma once

#include <functional>
#include <string>

class connection_object;

/// Reads what the servers say about the hall and the player into the settings and the user cache. A document
/// whose request failed changes nothing.
namespace connection_controller {

/// Asks for the four documents, once at start. `onMaintenance` runs if the configuration orders it.
void fetchDocuments(std::function<void()> onMaintenance);

/// Marks the configuration as loaded whatever it holds. True when it orders maintenance.
[[nodiscard]] bool on_get_config(bool ok, const std::string& body);
void on_get_rules(bool ok, const std::string& body);
void on_get_regulation(bool ok, const std::string& body);
void on_get_regulation_exchange(bool ok, const std::string& body);

void on_user_info(const connection_object& reply);

} // namespace connection_controller
