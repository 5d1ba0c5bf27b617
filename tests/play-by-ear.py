#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tobrelo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a won and a lost game of Tobrelo through the accessibility bus alone, as a player
with a screen reader does: letter buttons found by their accessible names and pressed by
their accessible actions, the game followed by what a screen reader reads (the word, the
gallows, the focused button, the message boxes) and by the events it hears.

At every step it also looks at everything the program puts on the bus that is not on the
screen, and fails when the secret word or a guessed letter can be read there, or when such an
object sends text-changed events.

Run by tests/with-accessibility-bus.sh, which gives it a display and private session and
accessibility buses:
    play-by-ear.py PROGRAM [TRANSCRIPT]
with TOBRELO_MAKER_H naming the build's maker.h, where the version the about window shows is
read.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The Atspi bindings mark calls deprecated that the installed library still has and that pyatspi
# itself makes.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WATCHDOG_SECONDS = 200
WAIT_SECONDS = 30

WON_WORD = "banana"
WON_GUESSES = "azbn"  # one wrong letter among them
LOST_GUESSES = "bcdefghijk"  # ten wrong letters for "plum"
LOST_WORD = "plum"

transcript = []


def product_version():
    """The version the about window shows, read from the build's generated maker.h, whose path
    the suite gives in TOBRELO_MAKER_H."""
    with open(os.environ["TOBRELO_MAKER_H"], encoding="utf-8") as f:
        for line in f:
            if line.startswith("inline constexpr char ProductVersion[] = "):
                return line.split('"')[1]
    raise RuntimeError("maker.h names no ProductVersion")


def say(line):
    transcript.append(line)
    print(line, flush=True)


class Failure(Exception):
    pass


def watchdog(signum, frame):
    raise Failure(f"watchdog: no end after {WATCHDOG_SECONDS} s")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, condition, timeout=WAIT_SECONDS):
    """Waits until condition() gives a true value, handling the bus's events meanwhile."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object went away while it was read: ask again
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.02)


def states(obj):
    return obj.get_state_set()


def is_showing(obj):
    s = states(obj)
    return s.contains(Atspi.StateType.SHOWING) and s.contains(Atspi.StateType.VISIBLE)


def text_of(obj):
    if "Text" not in obj.get_interfaces():
        return ""
    return Atspi.Text.get_text(obj, 0, Atspi.Text.get_character_count(obj))


def children(obj):
    return [c for c in (obj.get_child_at_index(i) for i in range(obj.get_child_count())) if c]


def walk(obj, shown=True):
    """Every object under obj, with whether it and all its ancestors are on the screen."""
    shown = shown and is_showing(obj)
    yield obj, shown
    for child in children(obj):
        yield from walk(child, shown)


def describe(obj):
    return f"{obj.get_role_name()} {obj.get_name()!r}"


class Game:
    def __init__(self, program, folder):
        self.folder = folder
        self.events = []
        self.secrets = set()  # what must not be read off the screen
        self.listener = Atspi.EventListener.new(self.on_event)
        for kind in ("object:text-changed", "object:property-change", "object:state-changed:focused",
                     "object:children-changed", "window:create", "object:announcement"):
            self.listener.register(kind)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([program], cwd=folder, env=env)
        self.app = wait_for("the program on the accessibility bus", self.find_app)
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_process_id() == self.process.pid:
                return app
        return None

    def on_event(self, event):
        # Qt sends a new name or description as the object itself, to be asked for it.
        source = event.source
        data = event.any_data
        try:
            shown = is_showing(source)
            name = source.get_name()
            if event.type.endswith("accessible-description"):
                data = source.get_description()
            elif event.type.endswith("accessible-name"):
                data = name
        except GLib.Error:
            shown, name = None, "?"
        self.events.append((event.type, name, shown, data))

    def take_events(self):
        pump()
        events, self.events = self.events, []
        for kind, name, shown, data in events:
            if kind.startswith("object:text-changed") and shown is False:
                raise Failure(f"a hidden object ({name!r}) sent {kind} with {data!r}")
            if shown is False and isinstance(data, str) and self.leaks(data):
                raise Failure(f"a hidden object ({name!r}) sent {kind} with {data!r}")
        return events

    def leaks(self, text):
        low = text.strip().lower()
        return any(secret in low for secret in self.secrets if len(secret) > 1) or low in self.secrets

    def check_nothing_hidden_is_readable(self):
        for obj, shown in walk(self.app):
            if shown:
                continue
            for what, value in (("name", obj.get_name()), ("description", obj.get_description()),
                                ("text", text_of(obj))):
                if value and (what == "text" or self.leaks(value)):
                    raise Failure(f"{describe(obj)}, not on the screen, has the {what} {value!r}")

    def windows(self):
        return [w for w in children(self.app) if is_showing(w)]

    def window(self, name):
        return wait_for(f"a window {name!r}",
                        lambda: next((w for w in self.windows() if w.get_name() == name), None))

    def wait_gone(self, what, obj):
        def gone():
            try:
                return not is_showing(obj)
            except GLib.Error:
                return True
        wait_for(f"{what} to go", gone)

    def find(self, root, role, name):
        for obj, shown in walk(root):
            if shown and obj.get_role() == role and obj.get_name() == name:
                return obj
        return None

    def find_named_prefix(self, root, prefix):
        for obj, shown in walk(root):
            if shown and obj.get_name().startswith(prefix):
                return obj
        return None

    def focused(self, root):
        for obj, shown in walk(root):
            if shown and states(obj).contains(Atspi.StateType.FOCUSED):
                return obj
        return None

    def press(self, obj, action="Press"):
        names = []
        if "Action" in obj.get_interfaces():
            names = [Atspi.Action.get_action_name(obj, i) for i in range(Atspi.Action.get_n_actions(obj))]
        if action not in names:
            raise Failure(f"{describe(obj)} has no {action} action: {names}")
        Atspi.Action.do_action(obj, names.index(action))

    def word(self, window):
        return self.find_named_prefix(window, "Word,")

    def gallows(self, window):
        for obj, shown in walk(window):
            if shown and obj.get_description().startswith("Gallows:"):
                return obj
        return None

    def read_window(self, window):
        word = wait_for("the word", lambda: self.word(window))
        gallows = wait_for("the gallows", lambda: self.gallows(window))
        return word.get_name(), gallows.get_description()

    def read_box(self, title):
        box = self.window(title)
        texts = [obj.get_name() or text_of(obj) for obj, shown in walk(box)
                 if shown and obj.get_role() == Atspi.Role.LABEL and (obj.get_name() or text_of(obj))]
        buttons = [obj for obj, shown in walk(box) if shown and obj.get_role() == Atspi.Role.PUSH_BUTTON]
        say(f"  box {describe(box)}: text {texts!r}, buttons {[b.get_name() for b in buttons]!r}")
        return box, texts, {b.get_name(): b for b in buttons}

    def play(self, word, guesses, show_word=False):
        self.secrets = {word.lower()}
        window = self.window("Tobrelo")
        name, gallows = self.read_window(window)
        focus = wait_for("a focused letter button", lambda: self.focused(window))
        say(f"  start: {name!r}; {gallows!r}; focus on {describe(focus)}")
        if focus.get_name() != "Letter A":
            raise Failure(f"the game starts with the focus on {describe(focus)}, not on Letter A")
        if word in name.replace(", ", "").lower() or "." in name:
            raise Failure(f"the word is read as {name!r}")
        self.check_nothing_hidden_is_readable()
        self.take_events()
        if show_word:
            self.show_word(window, word)
            self.visit_menus(window)
        for letter in guesses:
            self.secrets |= {letter}
            button = wait_for(f"the button Letter {letter.upper()}",
                              lambda: self.find(window, Atspi.Role.PUSH_BUTTON, f"Letter {letter.upper()}"))
            before = self.read_window(window)
            self.press(button)
            # The last letter ends the game: its outcome is read behind the message box.
            wait_for(f"the outcome of {letter!r}",
                     lambda: states(button).contains(Atspi.StateType.SENSITIVE) is False)
            after = wait_for(f"the outcome of {letter!r} in the word or the gallows",
                             lambda: (lambda now: now if now != before else None)(self.read_window(window)))
            heard = wait_for(f"the spoken outcome of {letter!r}",
                             lambda: [e for e in self.events if e[0].endswith("accessible-description")
                                      and isinstance(e[3], str) and e[3].startswith(f"{letter}:")])
            focus = self.focused(window)
            say(f"  {letter.upper()}: heard {heard[-1][3]!r} on {heard[-1][1]!r}; focus on "
                f"{describe(focus) if focus else None}; word {after[0]!r}; {after[1]!r}")
            self.take_events()
            self.check_nothing_hidden_is_readable()
        return window

    def show_word(self, window, word):
        """The double-click on the title picture shows the secret word to anyone, read as any
        visible text; the second one hides it again."""
        title = self.find(window, Atspi.Role.FILLER, "Tobrelo")
        extents = title.get_extents(Atspi.CoordType.SCREEN)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "80", "1"],
                       check=True)
        field = wait_for("the shown secret word", lambda: self.find(window, Atspi.Role.TEXT, "Secret word"))
        say(f"  double-click on the title: {describe(field)} reads {text_of(field)!r}")
        if text_of(field) != word:
            raise Failure(f"the shown secret word reads {text_of(field)!r}")
        subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "80", "1"], check=True)
        wait_for("the secret word hidden again",
                 lambda: self.find(window, Atspi.Role.TEXT, "Secret word") is None)
        self.take_events()
        self.check_nothing_hidden_is_readable()
        say("  double-click again: the secret word is gone from the bus")

    def visit_menus(self, window):
        """The question of Quit, the help message and the about window, opened from the menus by
        their access keys as a keyboard player does, and read through the bus."""
        def open_menu_with(item):
            for obj, shown in walk(self.app):
                if shown and obj.get_role() == Atspi.Role.POPUP_MENU and self.find(obj, Atspi.Role.MENU_ITEM, item):
                    return obj
            return None

        def choose(menu, item, key):
            # The menu opens by its action; the item is chosen by its access key, since its own
            # action would not return before the message box it opens is closed.
            bar = self.find(window, Atspi.Role.MENU_ITEM, menu)
            self.press(bar, "ShowMenu")
            wait_for(f"the open menu with {item!r}", lambda: open_menu_with(item))
            subprocess.run(["xdotool", "key", key], check=True)

        choose("File", "Quit", "q")
        self.answer("Quit", "Do you really want to quit?", "No")
        choose("Help", "Help", "e")
        self.answer("Help", "You have to find the word on the dots by clicking the letters.", "OK")
        choose("Help", "About", "a")
        about = self.window("About")
        texts = [obj.get_name() for obj, shown in walk(about)
                 if shown and obj.get_role() == Atspi.Role.LABEL and obj.get_name()]
        say(f"  window {describe(about)}: text {texts!r}")
        if f"Version {product_version()}" not in texts:
            raise Failure(f"the about window reads {texts!r}")
        self.press(wait_for("the about window's Close button",
                            lambda: self.find(about, Atspi.Role.PUSH_BUTTON, "Close")))
        self.wait_gone("the about window", about)
        self.take_events()
        self.check_nothing_hidden_is_readable()

    def answer(self, title, expected_text, button):
        box, texts, buttons = self.read_box(title)
        if not any(expected_text in t for t in texts):
            raise Failure(f"the box {title!r} does not read {expected_text!r}: {texts!r}")
        self.take_events()
        self.press(buttons[button])
        self.wait_gone(f"the box {title!r}", box)


def write_list(folder, word):
    with open(os.path.join(folder, "engwoord.dat"), "wb") as f:
        f.write(b'1\r\n"' + word.encode() + b'"\r\n')


def main():
    program = os.path.abspath(sys.argv[1])
    signal.signal(signal.SIGALRM, watchdog)
    signal.alarm(WATCHDOG_SECONDS)
    game = None
    with tempfile.TemporaryDirectory() as folder:
        try:
            write_list(folder, WON_WORD)
            game = Game(program, folder)
            say(f"Won game, word {WON_WORD!r}:")
            won = game.play(WON_WORD, WON_GUESSES, show_word=True)
            # The next game's word, read at the replay.
            write_list(folder, LOST_WORD)
            game.answer("Congratulations!", f"it was {WON_WORD}", "Yes")
            game.wait_gone("the window of the won game", won)
            say(f"Lost game, word {LOST_WORD!r}:")
            game.play(LOST_WORD, LOST_GUESSES)
            game.answer("You lose!", f"the word was {LOST_WORD}", "No")
            game.secrets = set()
            game.answer("See you", "Thanks for playing", "OK")
            status = game.process.wait(timeout=WAIT_SECONDS)
            say(f"The program ended with status {status}.")
            if status != 0:
                raise Failure(f"exit status {status}")
        except Failure as failure:
            say(f"FAIL: {failure}")
            return 1
        finally:
            signal.alarm(0)
            if game and game.process.poll() is None:
                game.process.kill()
                game.process.wait()
            if len(sys.argv) > 2:
                with open(sys.argv[2], "w") as f:
                    f.write("\n".join(transcript) + "\n")
    say("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
