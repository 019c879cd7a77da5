#pragma once
// Key events of Qt in the terms the game's key handlers take: a virtual key code for the
// key-down handler and plain characters for the key-press handler.

#include <QString>

#include <string>

// The code for keys that have none of their own; the key-down handler ignores it.
inline constexpr int KeyUnknown = 255;

// The virtual key code of a Qt key (Qt::Key_*): Backspace 8, Esc 27, the arrows 37 to 40,
// Delete 46, and the usual codes of the other keys (digits and letters by their upper-case
// character). Modifiers are not part of a Qt key, so Shift or Ctrl with an arrow is the arrow.
int VirtualKeyOf(int qtKey);

// The characters a key event types, for the key-press handler: each character of the event's
// text below 256, except DEL ("\x7f"), which the X11 Delete key sends as text and which the
// key-down handler has already dealt with as the Delete key.
std::string KeyPressCharacters(const QString& text);
