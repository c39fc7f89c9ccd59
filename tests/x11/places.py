"""Where the controls that the outside tests press stand, in the design's
twips (left, top, width, height), with each window's client size; the
session scales them to the window as it is on the screen."""

START_SCREEN = {"title": "Form3", "size": (9690, 5955)}
START_BUTTON = (600, 4680, 4095, 1095)
EXIT_BUTTON = (5280, 4680, 4095, 1095)

MAIN_SCREEN = {"title": "Form2", "size": (8010, 8865)}
MAIN_ENTRY = (4065, 480, 3375, 615)
MAIN_CONVERT = (537, 1440, 4095, 1080)
MAIN_NEW_DATA = (4939, 1440, 2535, 1080)
MAIN_DECIMAL = (1920, 5400, 4335, 1095)
MAIN_OK = (3120, 8040, 1815, 615)

DECIMAL_SCREEN = {"title": "Form1", "size": (10305, 6855)}
DECIMAL_ENTRY = (3120, 2280, 2055, 495)
DECIMAL_CONVERT = (6120, 2160, 2775, 975)
DECIMAL_NEW_DATA = (1425, 5640, 4215, 855)
