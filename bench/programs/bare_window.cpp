// The least that a program with the player's window, mixer and song needs: it shows a picture and
// plays the song given as its argument until it is told to end.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

int main(int argc, char** argv) {
    constexpr int width = 640, height = 400;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 ||
        SDL_CreateWindowAndRenderer(width, height, 0, &window, &renderer) != 0 ||
        Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 4096) != 0 ||
        Mix_PlayMusic(Mix_LoadMUS(argv[1]), -1) != 0) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }

    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    const std::vector<Uint32> picture(width * height, 0x336699);
    while (!SDL_QuitRequested()) {
        SDL_UpdateTexture(texture, nullptr, picture.data(), width * sizeof picture[0]);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(55);
    }
}
