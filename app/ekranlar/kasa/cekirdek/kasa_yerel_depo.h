#pragma once

#include "app/tarvix_shared/core/json.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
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
    // Replaces the name's object with what uret makes. For an object whose making would hold up
    // frames (the product catalogue of a large store): the store may run uret off the UI thread,
    // so it must use only what it owns; reads and writes of the name keep the order of the calls.
    // Without a store of its own kind, uret runs at once and the object is written as a large one.
    virtual QCoro::Task<> yazUret(QString ad, std::function<Json()> uret);

    // The process's store: the till folder of this user's data folder.
    static std::unique_ptr<KasaYerelDepo> olustur(Kapsayici &kapsayici);
};

KasaYerelDepo &kasaYerelDepoProvider(Kapsayici &kapsayici);

} // namespace tarvix
