// The sprite-frame atlases the table views draw from. Loading is idempotent, so every view
// loads what it needs in its own init and works whoever created it first. A missing atlas is
// logged by the engine and its pictures draw as nothing.
#pragma once

void loadTableAtlases();
