/*
 * Gives names to text codes, so that a caller passes a checked constant and a misspelt name fails
 * to compile. Each constant is a pointer to a string literal: it needs no set-up, owns no memory
 * and must not be freed. Two codes are to be compared by their characters, since equal literals
 * need not share an address.
 */
#pragma once

// The text codes of popup buttons, store texts and error messages.
struct Strings {
    // Static constexpr members are implicitly inline, so many sources can include this header with
    // no separate definition of the constants.
    static constexpr const char* ERROR_TITLE = "error_title";
    static constexpr const char* OK_CONFIRM = "ok_confirm";
    static constexpr const char* CANCEL_CONFIRM = "cancel_confirm";
    static constexpr const char* CONFIRM_PURCHASE = "confirm_purchase";
    static constexpr const char* DO_YOU_WANT_TO_BUY_PRODUCT = "do_you_want_to_buy_product";
    static constexpr const char* YES_CONFIRM = "yes_confirm";
    static constexpr const char* NO_CONFIRM = "no_confirm";
    static constexpr const char* CANT_REFRESH_TITLE = "cant_refresh_title";
    static constexpr const char* CANT_BUY_TITLE = "cant_buy_title";
    static constexpr const char* NOT_ENOUGH_SOFT = "not_enough_soft";
    static constexpr const char* NOT_ENOUGH_HARD = "not_enough_hard";
    static constexpr const char* STOCK_REFRESHES_IN = "stock_refreshes_in";
    static constexpr const char* TIMER_HOURS = "timer_hours";
    static constexpr const char* TIMER_MINUTES = "timer_minutes";
    static constexpr const char* TIMER_SECONDS = "timer_seconds";
    static constexpr const char* FREE = "free";
    // These four values are in camel case, unlike the snake case of the rest; a change of case
    // makes a different code.
    static constexpr const char* XDOUBLE_AVAILABLE = "xDoubleAvailable";
    static constexpr const char* XDOUBLE_REMAINING = "xDoubleRemaining";
    static constexpr const char* XDOUBLE_AVAILABLE_FORMAT = "xDoubleAvailableFormat";
    static constexpr const char* XDOUBLE_REMAINING_FORMAT = "xDoubleRemainingFormat";
    // An error's number stands in both the constant's name and its value, here 0 and at the end of
    // the list 12, so a renumbering has to change both.
    static constexpr const char* ERROR0_MOCK_ERROR = "error0_mock_error";
    static constexpr const char* ERROR1_CANT_BUY_PRODUCT_IS_NULL = "error1_cant_buy_product_is_null";
    static constexpr const char* ERROR2_CANT_BUY_PRODUCT_UNKNOWN = "error2_cant_buy_product_unknown";
    static constexpr const char* ERROR3_NULL_PRODUCT_RENDER = "error3_null_product_render";
    static constexpr const char* ERROR4_PRODUCT_NONEXISTENT_KEY = "error4_product_nonexistent_key";
    static constexpr const char* ERROR5_NO_PRODUCTS_TO_FETCH = "error5_no_products_to_fetch";
    static constexpr const char* ERROR6_CANT_INITIALIZE_CLOUD = "error6_cant_initialize_cloud";
    static constexpr const char* ERROR7_AD_NOT_LOADED_YET = "error7_ad_not_loaded_yet";
    static constexpr const char* ERROR8_ALREADY_BUYING_SOMETHING = "error8_already_buying_something";
    static constexpr const char* ERROR9_CANT_REWARD_AD_UNKNOWN = "error9_cant_reward_ad_unknown";
    static constexpr const char* ERROR10_CANT_REWARD_AD_SKIPPED = "error10_cant_reward_ad_skipped";
    static constexpr const char* ERROR11_CANT_CONNECT_GAME_SERVICES = "error11_cant_connect_game_services";
    static constexpr const char* ERROR12_CANT_DISCONNECT_GAME_SERVICES = "error12_cant_disconnect_game_services";
};
