// A game folder "g" whose lumps a test writes word by word, without the game builder.
#pragma once

#include "engine/files.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

// Points the game's paths at "g/demo.*", and makes a temporary folder.
class LumpFolder : public testing::Test {
protected:
    LumpFolder();
};

// Each entry is a run of words and the place where it starts; all other words are 0.
using WordRuns = std::map<int, std::vector<int>>;
std::vector<int> words_with(int count, const WordRuns& runs);

std::vector<int> slice(const std::vector<int>& words, int first, int count);

Bytes bsave(const std::vector<int>& words);
std::vector<int> read_bsave(const std::string& path);

// Every file of a folder, by name.
std::map<std::string, Bytes> folder_contents(const std::string& folder);
