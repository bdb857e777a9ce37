// Screenshots: numbered BMP files beside the game.
#pragma once

void save_screenshot();
