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


class ScreenReader:
    def __init__(self, desktop, voice_language="el"):
        self.desktop = desktop
        self.voice_language = voice_language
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
        self.desktop.spawn("speech-dispatcher",
                           ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", sock,
                            "-c", "unix_socket", "-L", os.path.join(h, "speechd-log")],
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
        with open(self.errors_path, "w") as errors:
            self.orca = self.desktop.spawn(
                "orca", ["/usr/bin/python3", launcher, "-u", prefs, "--debug-file",
                         self.log_path],
                stdout=errors, stderr=subprocess.STDOUT)
        # Ready once it has spoken its welcome.
        self.wait_for(lambda text: "Screen reader on" in text or "orca" in text.lower(),
                      timeout, what="Orca to start")

    def keep_log(self):
        # For a reader of a failed run: ARITHMISI_ORCA_LOG names where the
        # whole debug log of Orca goes.
        target = os.environ.get("ARITHMISI_ORCA_LOG")
        if target:
            shutil.copyfile(self.log_path, target)
            shutil.copyfile(self.errors_path, target + ".errors")

    def log(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        return SPOKEN.findall(self.log())

    def wait_for(self, predicate, timeout, what="speech"):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            said = self.spoken()
            if any(predicate(s) for s in said):
                return said
            time.sleep(0.2)
        raise TimeoutError(f"waited {timeout}s for {what}; heard: {self.spoken()[-20:]}")
