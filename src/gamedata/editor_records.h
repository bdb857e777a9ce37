// Routines on records and names that are kept for the editor. The player calls none of them.
#pragma once

#include "engine/records.h"
#include "gamedata/npcs.h"
#include "gamedata/stats.h"

#include <span>
#include <string>

// textfromints for a text that starts at an element.
std::string textfromintsat(std::span<const int> ints, int at);
// readbit as -1 or 0.
int readbittruth(std::span<const int> words, int word, int bit);

// At the file's position.
using StatRun = std::array<int, stat_count>;
void readstatrun(File& file, StatRun& stats);
void writestatrun(File& file, const StatRun& stats);

int read_npc_int(const NpcDefinition& definition, int field);
void write_npc_int(NpcDefinition& definition, int field, int value);

std::string enemyname(int enemy);
std::string shopname(int shop);
std::string sfxname(int effect, bool with_number);

// As in "Appear if 5=OFF (Door open)".
std::string tag_condition_caption(int condition, const std::string& prefix);
void savetagname(const std::string& name, int tag);

// A name of up to 15 characters, stored as those of maps are.
std::string loadshortname(const std::string& file, int record);
void saveshortname(const std::string& file, int record, const std::string& name);
