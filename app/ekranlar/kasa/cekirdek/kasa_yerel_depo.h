#pragma once

#include "app/tarvix_shared/core/json.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace tarvix {

class Kapsayici;

// What a read found: the stored object, or why there is none. A file that is there but cannot be
// read as an object is told apart from a missing one, so the till lock can fail closed.
struct KasaOkuma {
    enum class Durum { yok, tamam, bozuk };
    Durum durum = Durum::yok;
    Json veri = Json::object(); // empty unless tamam
};

// Where the till keeps its per-computer files: a JSON object per name. It never throws towards
// its callers: a name that cannot be read reads as an empty object, and a write that cannot be
// made leaves the previous content and says so.
class KasaYerelDepo {
public:
    virtual ~KasaYerelDepo() = default;

    // What is stored under the name. Waits for this process's write of the name in progress, so
    // it sees the latest one.
    virtual QCoro::Task<KasaOkuma> okuma(QString ad) = 0;
    // The object stored under the name; an empty object when there is none or it cannot be read.
    QCoro::Task<Json> oku(QString ad);
    // Replaces the name's object; true when it is on disk. buyuk: the object may be large (the
    // product catalogue), so it is encoded and written off the UI thread.
    virtual QCoro::Task<bool> yaz(QString ad, Json veri, bool buyuk = false) = 0;

    // The process's store: the till folder of this user's data folder.
    static std::unique_ptr<KasaYerelDepo> olustur(Kapsayici &kapsayici);
};

KasaYerelDepo &kasaYerelDepoProvider(Kapsayici &kapsayici);

} // namespace tarvix
