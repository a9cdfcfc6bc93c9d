// The player record the bridge credits purchases to. The application owns the record and
// installs it at start-up; the bridge never owns it.
#pragma once

class SaveData;

void SetPlayerRecord(SaveData* record);
// Null until the application installs a record. Main thread only.
SaveData* PlayerRecord();
