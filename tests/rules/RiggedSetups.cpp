/*
 * Each setup fixes one situation at the first discards; the last three tiles of a hand are those
 * it receives in the exchange, so their order in the text matters.
 */
#include "tests/rules/RiggedSetups.h"

// The dealer's 4t completes 234t beside the pair of 1t; the 5b then serves chair 0.
RiggedRound::Setup DealerWinsSetup() {
    return {.mode = MODE_BLOOD_FIGHT,
            .dealer = 2,
            .hands = {"111b 222b 333b 444b 5b", "5w 6w 7w 8w 9w 5t 6t 7t 8t 9t 1w 2w 3w",
                      "123w 456w 789w 11t 23t", "4w 5w 6w 7w 8w 9w 4t 5t 6t 7t 8t 9t 1t"},
            .dealerDraw = "4t",
            .draws = "5b",
            .voids = {PAI_WAN, PAI_TONG, PAI_TONG, PAI_TONG}};
}

// The dealer's 5t pairs the single 5t of both chair 1 and chair 3.
RiggedRound::Setup TwoWinnersSetup() {
    return {.mode = MODE_BLOOD_FIGHT,
            .dealer = 0,
            .hands = {"1b 2b 3b 4b 5b 6b 7b 8b 9b 1b 2b 3b 4b", "123w 456w 789w 234t 5t",
                      "5b 6b 7b 8b 9b 5w 6w 7w 8w 9w 1t 1t 9t", "111w 222w 333w 678t 5t"},
            .dealerDraw = "5t",
            .draws = "7t 8t",
            .voids = {PAI_TIAO, PAI_TONG, PAI_TIAO, PAI_TONG}};
}

// The same 5t offers chair 1 a peng and fills chair 3's 4t 6t.
RiggedRound::Setup PengOrHuSetup() {
    return {.mode = MODE_BLOOD_FIGHT,
            .dealer = 0,
            .hands = {"1b 2b 3b 4b 5b 6b 7b 8b 9b 1b 2b 3b 4b", "55t 123w 456w 789w 1w 9b",
                      "5b 6b 7b 8b 9b 5b 6b 7b 8b 9w 9w 9w 9b", "123t 789t 234w 99t 46t"},
            .dealerDraw = "5t",
            .draws = "7t 8t",
            .voids = {PAI_TIAO, PAI_TONG, PAI_TIAO, PAI_TONG}};
}

// The fourth draw is the last 7w, reaching chair 3 after its peng.
RiggedRound::Setup AddedGangSetup() {
    return {.mode = MODE_BLOOD_FLOW,
            .dealer = 0,
            .hands = {"112233445566t 9w", "123t 456t 789t 99t 68w", "111w 222w 333w 444w 5w",
                      "77w 11b 22b 33b 44b 55b 6b"},
            .dealerDraw = "7w",
            .draws = "8b 9b 7b 7w 9b"};
}
