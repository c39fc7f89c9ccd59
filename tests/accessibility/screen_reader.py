"""The real screen reader on a private desktop: speech-dispatcher with the
espeak-ng module playing into a null sound device, and Orca with its own
settings, writing everything it speaks to its debug log."""

import json
import os
import re
import shutil
import subprocess
import time

ORCA_LAUNCHER = """\
import importlib.machinery, sys, types
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
launcher = types.ModuleType(loader.name)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv[0] = "orca"
sys.exit(launcher.main())
"""

# What Orca said, and after it the voice it said it with: a dictionary, whose
# values are dictionaries again from Orca 48 on ('family': {...}).
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?(?:\{(?:[^{}]|\{[^{}]*\})*\})?$", re.M)
BRAILLED = re.compile(r" - BRAILLE LINE:  '(.*)'$", re.M)
# What reached the voice, in speech-dispatcher's own log: the language each
# client set, and each text as the module gets it.
VOICE = re.compile(r"DATA:\|SET self LANGUAGE (\S+)|\sescaped ssml '.*' to '(.*)'$", re.M)


def greek_locale(home):
    """The environment of a program that runs in Greek: the machine's Greek
    locale, or one made here when it has none."""
    env = {"LANG": "el_GR.UTF-8", "LC_ALL": "el_GR.UTF-8", "LANGUAGE": "el"}
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "el_GR.utf8" in have:
        return env
    path = os.path.join(home, "locale")
    os.makedirs(path)
    subprocess.run(["localedef", "-i", "el_GR", "-f", "UTF-8", os.path.join(path, "el_GR.UTF-8")],
                   check=True, capture_output=True, timeout=60)
    return dict(env, LOCPATH=path)


class ScreenReader:
    def __init__(self, desktop, voice_language="el", greek=False):
        self.desktop = desktop
        self.voice_language = voice_language
        self.greek = greek
        self.log_path = os.path.join(desktop.home.name, "orca-debug.log")
        self.orca = None

    def start(self, timeout=60):
        h = self.desktop.home.name
        env = self.desktop.env
        # Sound goes nowhere: every program that opens the default ALSA
        # device gets the null one.
        with open(os.path.join(h, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        conf = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", conf)
        with open(os.path.join(conf, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "alsa"\nAddModule "espeak-ng" "sd_espeak-ng" '
                    '"espeak-ng.conf"\nDefaultModule espeak-ng\n'
                    f'DefaultLanguage "{self.voice_language}"\n')
        sock = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(sock), exist_ok=True)
        env["SPEECHD_ADDRESS"] = "unix_socket:" + sock
        os.makedirs(os.path.join(h, "speechd-log"))
        self.desktop.spawn("speech-dispatcher",
                           ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", sock,
                            "-c", "unix_socket", "-l", "5", "-L", os.path.join(h, "speechd-log")],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        while not os.path.exists(sock):
            if time.monotonic() > deadline:
                raise TimeoutError("speech-dispatcher never opened its socket")
            time.sleep(0.1)

        prefs = os.path.join(h, "orca-prefs")
        os.makedirs(prefs)
        # Orca reads this at start; its log then reaches the file line by
        # line, so what it has said can be read while it runs.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
            f.write("import orca.debug\n"
                    "if orca.debug.debugFile:\n"
                    "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
        # Orca's own launcher ends every other Orca of the user with --replace,
        # and refuses to start beside one without it; this one runs the same
        # launcher under a name of its own, so that it neither ends nor minds
        # the student's Orca, nor that of another test.
        launcher = os.path.join(h, "private-orca.py")
        with open(launcher, "w") as f:
            f.write(ORCA_LAUNCHER)
        self.errors_path = os.path.join(h, "orca-errors.log")
        # In Greek, Orca says its own words in Greek and asks for a Greek voice.
        env = dict(env, **greek_locale(h)) if self.greek else env
        with open(self.errors_path, "w") as errors:
            self.orca = self.desktop.spawn(
                "orca", ["/usr/bin/python3", launcher, "-u", prefs, "--debug-file",
                         self.log_path],
                stdout=errors, stderr=subprocess.STDOUT, env=env)
        # Ready once it has spoken its welcome.
        self.wait_for(lambda text: any(w in text for w in ("Screen reader on", "αναγνώστης οθόνης"))
                      or "orca" in text.lower(), timeout, what="Orca to start")

    def keep_log(self):
        # For a reader of a failed run: ARITHMISI_ORCA_LOG names where the
        # whole debug log of Orca goes.
        target = os.environ.get("ARITHMISI_ORCA_LOG")
        if target:
            shutil.copyfile(self.log_path, target)
            shutil.copyfile(self.errors_path, target + ".errors")
            shutil.copytree(os.path.join(self.desktop.home.name, "speechd-log"), target + ".speechd",
                            dirs_exist_ok=True)

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        return SPOKEN.findall(self.log())

    def brailled(self):
        return BRAILLED.findall(self.log())

    def voiced(self):
        """(language, text) of everything that reached the voice, in order."""
        try:
            with open(os.path.join(self.desktop.home.name, "speechd-log",
                                   "speech-dispatcher.log"), encoding="utf-8",
                      errors="replace") as f:
                log = f.read()
        except FileNotFoundError:
            return []
        language, out = None, []
        for set_language, text in VOICE.findall(log):
            if set_language:
                language = set_language
            else:
                out.append((language, text))
        return out

    def wait_for(self, predicate, timeout, what="speech"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            said = self.spoken()
            if any(predicate(s) for s in said):
                return said
            time.sleep(0.2)
        raise TimeoutError(f"waited {timeout}s for {what}; heard: {self.spoken()[-20:]}")
