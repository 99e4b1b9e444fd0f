#pragma once

// Ready scenarios for a lesson: each a link of the page's settings (tables/settings_link.h)
// with a German title and one sentence of what to look at. The page offers them under
// "Beispiele" in the diagram's menu; the README lists them.

#include <array>
#include <string_view>

namespace kvantolab {

struct LessonExample {
    std::string_view title;
    std::string_view sentence;
    std::string_view link; // a fragment, '#' included
};

inline constexpr std::array<LessonExample, 6> kLessonExamples{{
    {"Grundeinstellung", "Das Signal und seine Treppe mit 4 Bit: jede Stufe ist dU hoch.",
     "#views=U,U2"},
    {"Übersteuerung: |Us| größer als der Wandlerbereich",
     "Wo das Signal über U max hinausgeht, bleibt die Treppe an der obersten oder untersten "
     "Stufe stehen.",
     "#umax=6&views=U,U2"},
    {"Unipolarer Wandler mit Offset",
     "Der Wandler misst nur von 0 bis U max: erst der Offset Uo hebt das Signal ganz in seinen "
     "Bereich.",
     "#uo=5&us=4&umax=10&unipolar&views=U,U2"},
    {"Feine Auflösung: 12 Bit",
     "Mit 4096 möglichen Signalwerten liegt die Treppe fast auf dem Signal, der Fehler Uq wird "
     "winzig.",
     "#bits=12&views=U,U2,Uq"},
    {"Nahe der Abtastgrenze: 4 kHz",
     "Bei 10 kHz Abtastrate bleiben nur zweieinhalb Abtastwerte je Periode: U1 gibt den Sinus "
     "kaum noch wieder.",
     "#f=4&tmax=1&views=U,U1"},
    {"Quantisierungsfehler bei 3 Bit",
     "Der Fehler Uq springt zwischen -dU/2 und +dU/2; darunter stehen Uq eff und S / N.",
     "#bits=3&views=U2,Uq"},
}};

} // namespace kvantolab
