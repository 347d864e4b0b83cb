#pragma once

#include <QStringList>

namespace tarvix {

class MotorBaglami;

// An entry point of the application library. It runs on the main thread with the engine's
// context and the arguments the engine was started with, and returns once its UI is set up.
using GirisFonksiyonu = void (*)(MotorBaglami &baglam, const QStringList &argumanlar);

struct GirisNoktasi {
    const char *ad;
    GirisFonksiyonu fonksiyon;
};

// Name of the one symbol app.so exports: a function returning its entry table, ended by
// an entry whose name is null.
inline constexpr const char *kGirisTablosuSembolu = "tarvix_giris_noktalari";
using GirisTablosuFonksiyonu = const GirisNoktasi *(*)();

} // namespace tarvix
