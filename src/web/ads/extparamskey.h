/*
 * Holds the string keys as compile-time constants, so a misspelt constant name fails to build
 * where a misspelt literal would go out unnoticed. The values are what travels and must match the
 * service letter for letter; a constant's name can change freely. Being inline, each is one object
 * however many sources include it.
 */
#pragma once

/// The names of the advertising service's form fields, and of the members of its answers.
namespace crosspromotion::extparamskey {

inline constexpr char __ADVERTISE_APP_ID__[] = "advertise_app_id";
inline constexpr char __COUNTRY__[] = "country";
inline constexpr char __DEVICES_ID__[] = "devices_id";
inline constexpr char __DEVICES_NAME__[] = "devices_name";
inline constexpr char __MEDIA_TYPE__[] = "media_type";
inline constexpr char __MESSAGE__[] = "message";
inline constexpr char __OS__[] = "os";
inline constexpr char __PLATFORM__[] = "platform";
inline constexpr char __PUBLISH_APP_ID__[] = "publish_app_id";
inline constexpr char __REQUEST_ID__[] = "request_id";
inline constexpr char __RESOLUTION__[] = "resolution";
inline constexpr char __RESULT__[] = "result";
inline constexpr char __SIGN__[] = "sign";
inline constexpr char __TITLE__[] = "title";
inline constexpr char __URL__[] = "url";
inline constexpr char __URL_IMG__[] = "url_img";

} // namespace crosspromotion::extparamskey
