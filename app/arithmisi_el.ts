<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Εμφανίζει την έκδοση του προγράμματος.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Εμφανίζει βοήθεια για τις επιλογές της γραμμής εντολών.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Εμφανίζει τη βοήθεια μαζί με τις επιλογές του Qt.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Άγνωστη επιλογή &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Άγνωστες επιλογές: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Λείπει η τιμή μετά το &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Απρόσμενη τιμή μετά το &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[επιλογές]</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Χρήση: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Ορίσματα:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QPA plugin. See QGuiApplication documentation for available options for each plugin.</source>
        <translation>Το πρόσθετο QPA, το σύστημα παραθύρων. Οι επιλογές κάθε προσθέτου περιγράφονται στην τεκμηρίωση του QGuiApplication.</translation>
    </message>
    <message>
        <source>Path to the platform plugins.</source>
        <translation>Ο φάκελος των προσθέτων των συστημάτων παραθύρων.</translation>
    </message>
    <message>
        <source>Platform theme.</source>
        <translation>Το θέμα της πλατφόρμας.</translation>
    </message>
    <message>
        <source>Additional plugins to load, can be specified multiple times.</source>
        <translation>Επιπλέον πρόσθετα που φορτώνονται· δίνεται και περισσότερες φορές.</translation>
    </message>
    <message>
        <source>Window geometry for the main window, using the X11-syntax, like 100x100+50+50.</source>
        <translation>Η γεωμετρία του κύριου παραθύρου, με τη σύνταξη του X11, π.χ. 100x100+50+50.</translation>
    </message>
    <message>
        <source>Default window icon.</source>
        <translation>Το εικονίδιο των παραθύρων.</translation>
    </message>
    <message>
        <source>Title of the first window.</source>
        <translation>Ο τίτλος του πρώτου παραθύρου.</translation>
    </message>
    <message>
        <source>Sets the application&apos;s layout direction to Qt::RightToLeft (debugging helper).</source>
        <translation>Διατάσσει την εφαρμογή από τα δεξιά προς τα αριστερά, Qt::RightToLeft (για αποσφαλμάτωση).</translation>
    </message>
    <message>
        <source>Restores the application from an earlier session.</source>
        <translation>Επαναφέρει την εφαρμογή από μια προηγούμενη συνεδρία.</translation>
    </message>
    <message>
        <source>Display name, overrides $DISPLAY.</source>
        <translation>Το όνομα της οθόνης· υπερισχύει του $DISPLAY.</translation>
    </message>
    <message>
        <source>Instance name according to ICCCM 4.1.2.5.</source>
        <translation>Το όνομα του στιγμιότυπου κατά το ICCCM 4.1.2.5.</translation>
    </message>
    <message>
        <source>Disable mouse grabbing (useful in debuggers).</source>
        <translation>Χωρίς δέσμευση του ποντικιού (χρήσιμο σε αποσφαλματωτές).</translation>
    </message>
    <message>
        <source>Force mouse grabbing (even when running in a debugger).</source>
        <translation>Δέσμευση του ποντικιού ακόμη και μέσα σε αποσφαλματωτή.</translation>
    </message>
    <message>
        <source>ID of the X11 Visual to use.</source>
        <translation>Ο αριθμός του X11 Visual που θα χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <source>Alias for --qwindowgeometry.</source>
        <translation>Άλλο όνομα του --qwindowgeometry.</translation>
    </message>
    <message>
        <source>Alias for --qwindowicon.</source>
        <translation>Άλλο όνομα του --qwindowicon.</translation>
    </message>
    <message>
        <source>Alias for --qwindowtitle.</source>
        <translation>Άλλο όνομα του --qwindowtitle.</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ε&amp;πικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>arithmisi</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Απρόσμενο όρισμα &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>arithmisi: %1 (arithmisi --help lists the options)
</source>
        <translation>arithmisi: %1 (οι επιλογές: arithmisi --help)
</translation>
    </message>
    <message>
        <source>Number systems, for Greek students: binary to hexadecimal by two methods,
decimal to binary and hexadecimal, the one&apos;s and two&apos;s complements.
The program opens its windows. Besides these options it takes only Qt&apos;s
own, such as -platform, -display and -style (--help-all lists most).</source>
        <translation>Συστήματα αρίθμησης, για Έλληνες μαθητές: από το δυαδικό στο δεκαεξαδικό με
δύο τρόπους, από το δεκαδικό στο δυαδικό και στο δεκαεξαδικό, τα συμπληρώματα
ως προς 1 και ως προς 2. Το πρόγραμμα ανοίγει τα παράθυρά του. Εκτός από αυτές
τις επιλογές δέχεται μόνο του Qt, όπως -platform, -display και -style (οι
περισσότερες στο --help-all).</translation>
    </message>
</context>
</TS>
