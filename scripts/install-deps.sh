#!/usr/bin/env bash
# Installs what building, running and testing KVANTOLAB need on Debian 12. Idempotent: when
# every package is present it changes nothing and does not touch the network.
set -euo pipefail

packages=(
    build-essential cmake
    qt6-base-dev libgl-dev libpng-dev
    fonts-wine
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev libmpfr-dev libgmp-dev
    clang-format clang-tidy cppcheck
    # The measurement station: FFTs (long double) and band-limiting resampling.
    libfftw3-dev libsoxr-dev pkg-config
    # JSON in and out of the browser edition's C interface (header only).
    nlohmann-json3-dev
    # The Messplatz's sound (Qt Multimedia on PulseAudio or PipeWire); its end-to-end test plays
    # into a PulseAudio null sink and records the sink's monitor.
    qt6-multimedia-dev pulseaudio pulseaudio-utils
    qt6-qpa-plugins qt6-translations-l10n
    # The desktop checks: validators, icon and SVG rendering (rsvg-convert, fc-list), a virtual
    # X display with xprop, AT-SPI with its Python bindings on a private D-Bus session, the GTK
    # platform theme, a German locale for the locale test, groff for the manual page, lintian for
    # the package, and LibreOffice Calc that opens the spreadsheet forms of the tables as a
    # teacher would.
    desktop-file-utils appstream librsvg2-bin fontconfig xvfb xauth x11-utils
    dbus at-spi2-core python3-pyatspi qt6-gtk-platformtheme locales groff-base lintian
    libreoffice-calc-nogui
    # The browser edition in Firefox as well: Debian's Firefox ESR, driven through its own
    # WebDriver BiDi with a websocket client.
    firefox-esr python3-websocket
    # The browser edition: the WebAssembly compiler and node, which runs the differential test;
    # Debian's Chromium with its driver and Selenium for the picture test in a browser.
    emscripten nodejs chromium chromium-driver python3-selenium
    # The QR code of a link (kvantolab-export --qr), and zbarimg, which reads the QR codes of the
    # tool and of the page back in the tests.
    libqrencode-dev zbar-tools
)
if [ "${1:-}" = "--run-only" ]; then
    packages=(build-essential cmake qt6-base-dev libgl-dev libpng-dev fonts-wine qt6-qpa-plugins
              qt6-translations-l10n libfftw3-dev libsoxr-dev pkg-config qt6-multimedia-dev
              libqrencode4)
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi

# A German locale (decimal comma) for the test that number texts ignore the locale.
german_locale() {
    [ "${1:-}" = "--run-only" ] && return 0
    locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return 0
    echo "Generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
german_locale "${1:-}"
