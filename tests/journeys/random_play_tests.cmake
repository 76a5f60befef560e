# Read by ctest once the journeys' tests are found. The random player's seeds take most of a minute
# each and most other tests seconds, so the seeds start first, in the order in which they are
# listed (longest first), and the check of the places that they reach together runs after them
# all. The pacing journey, which plays a new player's twenty minutes, starts with them.
set(cost 1000)
foreach(test IN LISTS journeys_tests_TESTS)
    if(test MATCHES "^journeys\\.RandomPlay\\.EndsNowhere")
        set_tests_properties(${test} PROPERTIES COST ${cost} FIXTURES_SETUP random_play)
        math(EXPR cost "${cost} - 1")
    elseif(test MATCHES "^journeys\\.RandomPlay\\.TheKeptSeedsReachEveryPlace$")
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED random_play)
    elseif(test MATCHES "^journeys\\.Pacing\\.ANewPlayerOpensTheSecondLocation")
        set_tests_properties(${test} PROPERTIES COST 500)
    endif()
endforeach()
