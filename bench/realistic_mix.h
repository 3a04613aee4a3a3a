// The realistic mix of the bench generator.
#pragma once

// Writes `directory`/module.xml and the included partition files; false
// when a file cannot be written.
bool WriteRealisticMix(int partitions, int objects, const char* directory);
