/*
 * Drains SDL's event queue once per Poll and translates each event into a Report call on
 * InputState. Mouse and touch share the one pointer: positions pass through toScreen first, and
 * finger positions are scaled to window coordinates before that. Keys are mapped by ToKey, with
 * unmapped ones becoming EKey::None, which InputState ignores. The finger acting as the pointer is
 * remembered between polls, because its down, motion and up events may arrive in different frames.
 */
#include "engine/input/sdl/SdlInputBackend.h"

#include <SDL.h>

#include "engine/input/InputState.h"

namespace Engine {
namespace {
EKey ToKey(SDL_Keycode code) {
    // The range mappings add an offset to the first enumerator, so EKey must keep its digits and
    // its letters consecutive and ascending. SDLK_3 lies 3 above SDLK_0 and gives Digit0 + 3.
    if (code >= SDLK_0 && code <= SDLK_9) return EKey(int(EKey::Digit0) + (code - SDLK_0));
    if (code >= SDLK_a && code <= SDLK_z) return EKey(int(EKey::A) + (code - SDLK_a));
    // SDL places keypad 0 after keypad 9, not before 1, so it falls outside this range and has its
    // own case below.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return EKey(int(EKey::Digit1) + (code - SDLK_KP_1));
    switch (code) {
        case SDLK_KP_0: return EKey::Digit0;
        case SDLK_ESCAPE: return EKey::Escape;
        case SDLK_AC_BACK: return EKey::Escape;  // a phone's back button
        case SDLK_SPACE: return EKey::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EKey::Enter;
        case SDLK_BACKSPACE: return EKey::Backspace;
        case SDLK_TAB: return EKey::Tab;
        case SDLK_LEFT: return EKey::Left;
        case SDLK_RIGHT: return EKey::Right;
        case SDLK_UP: return EKey::Up;
        case SDLK_DOWN: return EKey::Down;
        case SDLK_F11: return EKey::F11;
        default: return EKey::None;
    }
}

/// Finger positions come as fractions of the window; the pointer wants window coordinates.
Vector2 FingerToWindow(const SDL_TouchFingerEvent& finger) {
    SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
    // An event may name no existing window; the window under the mouse then stands in. With
    // neither, the size stays 0 by 0 and the result is (0, 0).
    if (!window) window = SDL_GetMouseFocus();
    int width = 0, height = 0;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return {finger.x * float(width), finger.y * float(height)};
}
}  // namespace

SdlInputBackend::SdlInputBackend(WindowToScreen toScreen) : toScreen(std::move(toScreen)) {}

void SdlInputBackend::Poll(InputState& state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: state.ReportQuitRequested(); break;
            case SDL_APP_WILLENTERBACKGROUND: state.ReportFocus(false); break;
            case SDL_APP_DIDENTERFOREGROUND: state.ReportFocus(true); break;
            case SDL_WINDOWEVENT:
                // Losing focus also lets go of the pointer and keys, as InputState::ReportFocus
                // does that for each backend.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.ReportFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.ReportFocus(true);
                break;
            // Mouse events SDL makes up from touches are skipped: the finger events below already report them.
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    state.ReportPointerMoved(toScreen({float(e.motion.x), float(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) state.ReportPointerPressed(toScreen({float(e.button.x), float(e.button.y)}));
                else state.ReportPointerReleased(toScreen({float(e.button.x), float(e.button.y)}));
                break;
            // Taken as the platform reports it: a flipped ("natural") direction is the player's own setting.
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) state.ReportWheel({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
                // Only the first finger becomes the pointer. Once it lifts, a finger already
                // resting on the screen does not take over; the next new touch does.
                if (fingerDown) break;
                fingerDown = true;
                finger = e.tfinger.fingerId;
                state.ReportPointerPressed(toScreen(FingerToWindow(e.tfinger)));
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && e.tfinger.fingerId == finger) state.ReportPointerMoved(toScreen(FingerToWindow(e.tfinger)));
                break;
            case SDL_FINGERUP:
                // Another finger lifting must not end the drag of the one being followed.
                if (!fingerDown || e.tfinger.fingerId != finger) break;
                fingerDown = false;
                state.ReportPointerReleased(toScreen(FingerToWindow(e.tfinger)));
                break;
            case SDL_KEYDOWN:
                // Auto-repeat is dropped here, so a key kept down counts as one press.
                if (!e.key.repeat) state.ReportKeyPressed(ToKey(e.key.keysym.sym));
                break;
            case SDL_KEYUP: state.ReportKeyReleased(ToKey(e.key.keysym.sym)); break;
            case SDL_TEXTINPUT: state.ReportTextEntered(e.text.text); break;
            default: break;
        }
    }
}

void SdlInputBackend::SetTextInputActive(bool active) {
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace Engine
