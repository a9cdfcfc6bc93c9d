// How fast the table moves. With animation_speed=fast in the preferences the table's own
// animations and delays (the computer players' turns, the steps after each move, the claim
// animations, coin popups, tiles sliding back) take half as long; the human's own time limits
// (the turn timer's seconds) never change. Read at each use, so a change on the settings panel
// counts at once.
#pragma once

namespace table_pace {

// 1 at normal speed, 0.5 fast: a table delay or animation length is multiplied by it.
float factor();

}  // namespace table_pace
