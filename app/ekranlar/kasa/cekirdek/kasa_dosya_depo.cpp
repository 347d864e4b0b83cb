#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"

#include "app/core/is_havuzlari.h"
#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "platform/ozel_klasor.h"

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QHash>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <cstdio>
#include <vector>

namespace tarvix {

namespace {

QFuture<void> bitmis() {
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

// Reads a JSON object as nlohmann's parser reports it, building the values as the DOM parser
// would, except the elements of one array under a key of the object: each is handed on as soon as
// it is complete and then let go. Refuses what nests deeper than the program's JSON reader allows.
class ParcaliOkuyucu {
public:
    ParcaliOkuyucu(std::string dizi, const std::function<void(Json &&)> &oge)
        : dizi_(std::move(dizi)), oge_(oge) {}

    Json kok = Json(Json::value_t::discarded);

    bool null() { return deger(Json(nullptr)); }
    bool boolean(bool v) { return deger(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return deger(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return deger(Json(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t &) { return deger(Json(v)); }
    bool string(Json::string_t &v) { return deger(Json(std::move(v))); }
    bool binary(Json::binary_t &v) { return deger(Json(std::move(v))); }
    bool start_object(std::size_t) { return ac(Json::object()); }
    bool start_array(std::size_t) { return ac(Json::array()); }
    bool end_object() { return kapa(); }
    bool end_array() { return kapa(); }
    bool key(Json::string_t &anahtar) {
        // The streamed array is not kept in the object; a value of another kind under its key is.
        akista_ = yigin_.size() == 1 && anahtar == dizi_;
        alan_ = akista_ ? nullptr : &(*yigin_.back())[anahtar];
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const Json::exception &) { return false; }

private:
    static constexpr size_t kEnFazlaDerinlik = 512; // as jsonOku

    // Where the next value goes: the object's key, the end of an array, or the top.
    Json *yer(Json &&v) {
        if (yigin_.empty()) {
            kok = std::move(v);
            return &kok;
        }
        if (yigin_.back()->is_array()) {
            yigin_.back()->push_back(std::move(v));
            return &yigin_.back()->back();
        }
        if (!alan_)
            alan_ = &(*yigin_.back())[dizi_];
        akista_ = false;
        *alan_ = std::move(v);
        return alan_;
    }
    // A value of the streamed array, once complete, goes on.
    void ogeBitti() {
        if (yigin_.size() == 2 && akisDizisi_) {
            oge_(std::move(yigin_.back()->back()));
            yigin_.back()->clear();
        }
    }
    bool deger(Json &&v) {
        yer(std::move(v));
        ogeBitti();
        return true;
    }
    bool ac(Json &&v) {
        if (yigin_.size() >= kEnFazlaDerinlik)
            return false;
        if (yigin_.size() == 1 && akista_ && v.is_array()) {
            // The streamed array itself: its elements are kept one at a time in a list of its own.
            akista_ = false;
            akisDizisi_ = true;
            yigin_.push_back(&akis_);
            return true;
        }
        yigin_.push_back(yer(std::move(v)));
        return true;
    }
    bool kapa() {
        if (yigin_.back() == &akis_)
            akisDizisi_ = false;
        yigin_.pop_back();
        ogeBitti();
        return true;
    }

    std::string dizi_;
    const std::function<void(Json &&)> &oge_;
    std::vector<Json *> yigin_;
    Json *alan_ = nullptr;
    Json akis_ = Json::array();
    bool akista_ = false;     // the last key was the streamed array's
    bool akisDizisi_ = false; // inside the streamed array
};

} // namespace

// The newest write of each name. Shared with the writes in flight, so a store that goes while
// one of them waits leaves it something to finish against.
struct KasaDosyaDepo::Durum {
    struct Zincir {
        quint64 no = 0;
        QFuture<void> bitis;
    };
    QHash<QString, Zincir> zincirler;
    quint64 sayac = 0;
};

KasaDosyaDepo::KasaDosyaDepo(QString klasor)
    : klasor_(std::move(klasor)), durum_(std::make_shared<Durum>()) {}

KasaDosyaDepo::~KasaDosyaDepo() = default;

QString KasaDosyaDepo::varsayilanKlasor() {
    // Always the per-user data folder: a sale's body kept where another local user could write
    // would be sent again later under the cashier's token.
    return uygulamaVeriKlasoru() + QStringLiteral("/kasa");
}

std::unique_ptr<KasaDosyaDepo> KasaDosyaDepo::varsayilan() {
    return std::make_unique<KasaDosyaDepo>(varsayilanKlasor());
}

QString KasaDosyaDepo::yol(const QString &ad) const {
    if (ad.isEmpty() || ad.contains(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')) ||
        ad.startsWith(QLatin1Char('.')) || ad.contains(QChar(0)))
        return {};
    return klasor_ + QLatin1Char('/') + ad + QStringLiteral(".json");
}

std::optional<QByteArray> KasaDosyaDepo::kodla(const Json &veri) {
    try {
        const std::string metin = veri.dump();
        return QByteArray(metin.data(), qsizetype(metin.size()));
    } catch (...) {
        // A text that is not valid UTF-8 cannot be written as JSON.
        return std::nullopt;
    }
}

bool KasaDosyaDepo::dosyayaYaz(const QString &yol, const QByteArray &metin) {
    return ozelDosyayaYaz(yol, metin);
}

QCoro::Task<> KasaYerelDepo::yazParcali(QString ad, std::function<bool(const ParcaYazici &)> uret) {
    QByteArray metin;
    bool yazildi = false;
    try {
        yazildi = uret([&metin](QByteArrayView parca) {
            metin.append(parca);
            return true;
        });
    } catch (...) {
        yazildi = false; // a text that is not valid UTF-8 cannot be written as JSON
    }
    if (!yazildi)
        co_return;
    Json veri = jsonOku(std::string_view(metin.constData(), size_t(metin.size())));
    if (!veri.is_discarded())
        co_await yaz(std::move(ad), std::move(veri), true);
}

QCoro::Task<KasaOkuma> KasaYerelDepo::okumaParcali(QString ad, std::string dizi,
                                                   std::function<void(Json &&)> oge, QThreadPool *) {
    KasaOkuma okunan = co_await okuma(std::move(ad));
    if (okunan.durum != KasaOkuma::Durum::tamam)
        co_return okunan;
    const auto it = okunan.veri.find(dizi);
    if (it != okunan.veri.end() && it->is_array()) {
        for (Json &e : *it)
            oge(std::move(e));
        okunan.veri.erase(it);
    }
    co_return okunan;
}

QCoro::Task<Json> KasaYerelDepo::oku(QString ad) {
    KasaOkuma okunan = co_await okuma(std::move(ad));
    co_return std::move(okunan.veri);
}

QCoro::Task<KasaOkuma::Durum> KasaDosyaDepo::okumayaHazirla(QString ad, QString hedef) {
    const QString klasor = klasor_;
    std::shared_ptr<Durum> durum = durum_;
    if (auto it = durum->zincirler.constFind(ad); it != durum->zincirler.constEnd()) {
        QFuture<void> bitis = it->bitis;
        if (!bitis.isFinished())
            co_await bitis;
    }
    if (!QFileInfo::exists(hedef))
        co_return KasaOkuma::Durum::yok;
    // A folder that is not ours alone (a link, another user's) is not read from at all.
    if (!ozelKlasoruHazirla(klasor))
        co_return KasaOkuma::Durum::bozuk;
    co_return KasaOkuma::Durum::tamam;
}

QCoro::Task<KasaOkuma> KasaDosyaDepo::okuma(QString ad) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return KasaOkuma{};
    const KasaOkuma::Durum hazir = co_await okumayaHazirla(std::move(ad), hedef);
    if (hazir != KasaOkuma::Durum::tamam)
        co_return KasaOkuma{hazir, Json::object()};
    const KasaOkuma bozuk{KasaOkuma::Durum::bozuk, Json::object()};
    QFile dosya(hedef);
    if (!dosya.open(QIODevice::ReadOnly))
        co_return bozuk;
    const QByteArray metin = dosya.readAll();
    Json deger = jsonOku(std::string_view(metin.constData(), size_t(metin.size())));
    if (deger.is_discarded() || !deger.is_object())
        co_return bozuk;
    co_return KasaOkuma{KasaOkuma::Durum::tamam, std::move(deger)};
}

QCoro::Task<KasaOkuma> KasaDosyaDepo::okumaParcali(QString ad, std::string dizi,
                                                   std::function<void(Json &&)> oge, QThreadPool *havuz) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return KasaOkuma{};
    const KasaOkuma::Durum hazir = co_await okumayaHazirla(std::move(ad), hedef);
    if (hazir != KasaOkuma::Durum::tamam)
        co_return KasaOkuma{hazir, Json::object()};
    // Read in pieces by the parser, on the job: the file's text and its tree are never held.
    auto is = [hedef, dizi = std::move(dizi), oge = std::move(oge)]() -> KasaOkuma {
        const KasaOkuma bozuk{KasaOkuma::Durum::bozuk, Json::object()};
        std::FILE *dosya = std::fopen(QFile::encodeName(hedef).constData(), "rbe");
        if (!dosya)
            return bozuk;
        ParcaliOkuyucu okuyucu(dizi, oge);
        bool tamam = false;
        try {
            tamam = Json::sax_parse(dosya, &okuyucu);
        } catch (...) {
            tamam = false;
        }
        std::fclose(dosya);
        if (!tamam || !okuyucu.kok.is_object())
            return bozuk;
        return KasaOkuma{KasaOkuma::Durum::tamam, std::move(okuyucu.kok)};
    };
    QFuture<KasaOkuma> sonuc = QtConcurrent::run(havuz ? havuz : arkaPlanHavuzu(), std::move(is));
    co_return co_await sonuc;
}

QCoro::Task<bool> KasaDosyaDepo::yaz(QString ad, Json veri, bool buyuk) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return false;
    std::optional<QByteArray> metin;
    std::function<bool(const ParcaYazici &)> uret;
    if (!buyuk) {
        metin = kodla(veri);
        if (!metin)
            co_return false;
    } else {
        auto kutu = std::make_shared<Json>(std::move(veri));
        uret = [kutu](const ParcaYazici &yaz) {
            const std::optional<QByteArray> m = kodla(*kutu);
            return m && yaz(*m);
        };
    }
    co_return co_await yazZinciri(durum_, std::move(ad), hedef, std::move(uret), std::move(metin));
}

QCoro::Task<> KasaDosyaDepo::yazParcali(QString ad, std::function<bool(const ParcaYazici &)> uret) {
    const QString hedef = yol(ad);
    if (hedef.isEmpty())
        co_return;
    std::optional<QByteArray> metin; // written by the job
    co_await yazZinciri(durum_, std::move(ad), hedef, std::move(uret), std::move(metin));
}

QCoro::Task<bool> KasaDosyaDepo::yazZinciri(std::shared_ptr<Durum> durum, QString ad, QString yol,
                                            std::function<bool(const ParcaYazici &)> uret,
                                            std::optional<QByteArray> metin) {
    // Taken in call order (a task runs up to its first wait at once), so the chain keeps it.
    QPromise<void> bitti;
    bitti.start();
    QFuture<void> onceki = bitmis();
    if (auto it = durum->zincirler.constFind(ad); it != durum->zincirler.constEnd())
        onceki = it->bitis;
    const quint64 no = ++durum->sayac;
    durum->zincirler.insert(ad, {no, bitti.future()});

    if (!onceki.isFinished())
        co_await onceki;
    bool yazildi = false;
    if (metin) {
        yazildi = dosyayaYaz(yol, *metin);
    } else {
        // The catalogue can hold thousands of products: encoding and writing it would hold up
        // a frame, so it runs as a job of the background pool, piece by piece into the file.
        auto is = [yol, uret = std::move(uret)]() -> bool {
            return ozelDosyayaYaz(yol, [&uret](QIODevice &dosya) {
                try {
                    return uret([&dosya](QByteArrayView parca) {
                        return dosya.write(parca.data(), parca.size()) == parca.size();
                    });
                } catch (...) {
                    return false; // a text that is not valid UTF-8 cannot be written as JSON
                }
            });
        };
        QFuture<bool> sonuc = QtConcurrent::run(arkaPlanHavuzu(), std::move(is));
        yazildi = co_await sonuc;
    }
    bitti.finish();
    if (auto it = durum->zincirler.find(ad); it != durum->zincirler.end() && it->no == no)
        durum->zincirler.erase(it);
    co_return yazildi;
}

std::unique_ptr<KasaYerelDepo> KasaYerelDepo::olustur(Kapsayici &) {
    return KasaDosyaDepo::varsayilan();
}

KasaYerelDepo &kasaYerelDepoProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KasaYerelDepo>();
}

} // namespace tarvix
