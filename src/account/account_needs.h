#pragma once

#include <type_traits>

namespace brinvale {

struct AccountData;
struct CurrenciesData;
struct FoundationData;

/// What the settings, the profile and the account's pop-ups read and write of the game's data,
/// each part by reference. It is copied, never kept by reference.
struct AccountNeeds {
    /// From the whole of the game's data, in a scene or a test.
    template <class All>
    requires(!std::is_same_v<std::remove_const_t<All>, AccountNeeds>) AccountNeeds(All& all)
        : foundation(all.foundation), currencies(all.currencies), account(all.account) {}

    FoundationData& foundation;
    CurrenciesData& currencies;
    AccountData& account;
};

}  // namespace brinvale
