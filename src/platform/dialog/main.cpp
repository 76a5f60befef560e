// brinvale-dialog TITLE MESSAGE BUTTON...: one native message box. See DialogQueue.

#include "platform/system/dialog_queue.h"

#include <SDL.h>

#include <utility>

namespace {

/// The box does not wrap its text, and would grow wider than the screen.
std::string Wrapped(std::string text) {
    constexpr int columns = 60;
    char* lastSpace = nullptr;
    int column = 0, wordLength = 0;
    for (char& byte : text) {
        const bool continuesLetter = (byte & 0xc0) == 0x80;
        if (continuesLetter) continue;
        ++column;
        ++wordLength;
        if (byte == ' ') {
            lastSpace = &byte;
            wordLength = 0;
        } else if (byte == '\n') {
            lastSpace = nullptr;
            column = 0;
        } else if (column > columns && lastSpace) {
            *std::exchange(lastSpace, nullptr) = '\n';
            column = wordLength;
        }
    }
    return text;
}

}  // namespace

int main(int count, char** arguments) {
    using brinvale::DialogQueue;
    constexpr int firstLabel = 3;
    if (count <= firstLabel) return EXIT_FAILURE;

    std::vector<SDL_MessageBoxButtonData> buttons;
    for (int i = firstLabel; i < count; ++i) buttons.push_back({0, i - firstLabel, arguments[i]});
    buttons.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;

    // The game's cream and navy: background, text, button border, button, button under the mouse.
    const SDL_MessageBoxColorScheme colors{
        {{255, 246, 224}, {18, 50, 74}, {15, 76, 117}, {255, 255, 255}, {45, 156, 219}}};
    const std::string message = Wrapped(arguments[2]);
    const SDL_MessageBoxData box{
        .flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        .title = arguments[1],
        .message = message.c_str(),
        .numbuttons = static_cast<int>(buttons.size()),
        .buttons = buttons.data(),
        .colorScheme = &colors};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) return EXIT_FAILURE;
    return chosen < 0 ? DialogQueue::dismissed : DialogQueue::firstButton + chosen;
}
