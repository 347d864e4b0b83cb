#pragma once

// A declaration's downloaded document: a PDF or a picture is written into the user's private
// folder for opened files (0600, a planted link replaced) and opened there; a document of any
// other type is only offered to save, never opened, whatever name the server gave it.

#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"

#include <QString>

#include <functional>

namespace tarvix {

struct MhBelgeSonucu {
    QString yol;             // where it was written; empty when nothing was
    bool acilacak = false;   // written to be opened
    bool kaydedildi = false; // saved where the user chose
    bool vazgecildi = false; // the save dialog was cancelled
    QString hata;
};

// kayitYeri asks where to save a document that is not opened (the suggested name given); an
// empty answer cancels.
MhBelgeSonucu mhBelgeYaz(const RpIndirme &indirme, qint64 id,
                         const std::function<QString(const QString &)> &kayitYeri);

} // namespace tarvix
