# shellcheck shell=bash
# An Austrian Windows under Wine, in a folder of its own, for the bundle to run in. Sourced by
# ./run --windows and by desktop.sh.

# Wine takes Windows' language from the locale.
wine() {
    env LOCPATH="$WINEPREFIX" LC_ALL=de_AT.UTF-8 wine "$@"
}

# use_prefix FOLDER: points Wine at FOLDER, and makes a Windows there unless it holds one already.
# Needs the display that Wine is to use.
use_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
    export WINEQT_FORCE_STDERR_LOGGING=1
    mkdir -p "$WINEPREFIX"
    [[ -d $WINEPREFIX/de_AT.UTF-8 ]] || localedef -i de_AT -f UTF-8 "$WINEPREFIX/de_AT.UTF-8"
    [[ -f $WINEPREFIX/system.reg ]] || wine wineboot --init
}

# The folder in which the program keeps its profile, as %APPDATA%\Vumbel\Vumbel.
windows_profile() {
    echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Vumbel/Vumbel"
}

# trust_certificate FILE: adds it to Windows' root certificates, which the registry holds as a
# list of properties; number 0x20 is the certificate itself.
trust_certificate() {
    local bytes length thumbprint
    bytes=$(openssl x509 -in "$1" -outform DER | od -An -v -tx1 | tr -d ' \n')
    length=$(printf '%02x%02x0000' $((${#bytes} / 2 % 256)) $((${#bytes} / 512)))
    thumbprint=$(openssl x509 -in "$1" -noout -fingerprint -sha1 | sed 's/.*=//; s/://g')
    wine reg add "HKCU\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\$thumbprint" \
        /v Blob /t REG_BINARY /d "2000000001000000$length$bytes" /f >/dev/null
}
