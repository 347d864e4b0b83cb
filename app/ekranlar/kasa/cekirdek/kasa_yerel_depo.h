#pragma once

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArrayView>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <string>

class QThreadPool;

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
    // Reads the name's object without holding it whole, for an object too large to hold at once (the
    // product catalogue of a large store): each element of its array under dizi goes to oge as soon as it
    // is read, and the object comes back without that array. The file store reads and parses as a
    // job of havuz, where oge runs; a file found damaged on the way reads as bozuk, after oge may
    // have had some of its elements. Without a store of its own kind, the object is read whole and
    // its elements are handed on here.
    virtual QCoro::Task<KasaOkuma> okumaParcali(QString ad, std::string dizi,
                                                std::function<void(Json &&)> oge, QThreadPool *havuz);
    // Sends one piece of a text on; false when it could not be written.
    using ParcaYazici = std::function<bool(QByteArrayView)>;
    // Replaces the name's object with the text uret writes piece by piece, for an object whose
    // text would hold up frames and take much memory at once (the product catalogue of a large
    // store); uret returns false to give the write up, which leaves the old content. The store may
    // run uret off the UI thread, so it must use only what it owns; reads and writes of the name
    // keep the order of the calls. Without a store of its own kind, uret runs at once and the
    // text is written as a large object.
    virtual QCoro::Task<> yazParcali(QString ad, std::function<bool(const ParcaYazici &)> uret);

    // The process's store: the till folder of this user's data folder.
    static std::unique_ptr<KasaYerelDepo> olustur(Kapsayici &kapsayici);
};

KasaYerelDepo &kasaYerelDepoProvider(Kapsayici &kapsayici);

} // namespace tarvix
